#pragma once

// Life of one flying-gold reward on screen.
enum class FlyState {
    Init = 0,
    Flying = 1,
    Show = 2,
    CountDown = 3,
    CountDownAndShow = 4,
};
