#pragma once

// The ad kinds the game's ad module knows.
enum class AdvertisingType { None = 0, Reward = 1, InterstitialAD = 2, Banner = 3 };
