#pragma once

class WorldInfo;

// The record of the world being played, nullptr before the data modules exist.
class CurrentWorld {
public:
    static WorldInfo* Record();
    // Level value × (HR income level + 1): what one service pays.
    static double ServicePay(double levelValue);
};
