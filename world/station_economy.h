#pragma once

#include <array>
#include <span>

// The salon's station economy in one place. Costs are counts of the world's money, level
// values are money paid per service (the cashier's per payment), times are seconds.
// Lists by station ID start with ID 1; lists by level start with level 0.
class StationEconomy {
public:
    static constexpr double DoorUnlock = 20;

    static constexpr std::array<double, 4> AreaUnlock = {100, 250, 700, 1000};
    // An area may be bought from world level ID + this.
    static constexpr int AreaStartUnlockLevel = 2;

    static constexpr double HRRoomUnlock = 150;

    static constexpr double CashierDeskUnlock = 50;
    static constexpr double CashierHire = 10;
    static constexpr float CashierDeskLevelValue = 20;
    static constexpr double CashierDeskFirstLevelUp = 15000;
    static constexpr double CashierDeskLaterLevelUp = 8000;

    // The later level-up of the VIP room is cheaper than its first one.
    static constexpr double VipRoomUnlock = 1500;
    static constexpr float VipRoomLevelValue = 300;
    static constexpr double VipRoomFirstLevelUp = 15000;
    static constexpr double VipRoomLaterLevelUp = 2500;

    static constexpr std::array<double, 3> WashHairUnlock = {35, 150, 175};
    static constexpr float WashHairLevelValue = 30;
    static constexpr std::array<double, 3> WashHairFirstLevelUp = {800, 1500, 15000};
    static constexpr std::array<double, 3> WashHairLaterLevelUp = {12000, 15000, 20000};
    static constexpr int MaxSharmpooCount = 2;

    static constexpr std::array<double, 7> CutHairUnlock = {20, 30, 150, 250, 450, 1500, 1750};
    static constexpr float CutHairLevelValue = 30;
    static constexpr std::array<double, 7> CutHairFirstLevelUp = {500,   700,   8000, 12000,
                                                                  16000, 18000, 24000};
    static constexpr std::array<double, 7> CutHairLaterLevelUp = {15000, 20000, 25000, 26000,
                                                                  28000, 30000, 50000};
    static constexpr std::array<int, 3> CutHairLevelUpByAd = {2, 4, 6};
    static constexpr std::array<int, 1> CutHairUnlockByAd = {6};

    static constexpr std::array<double, 3> MaskUnlock = {3000, 12000, 20000};
    static constexpr float MaskLevelValue = 60;
    static constexpr std::array<double, 3> MaskFirstLevelUp = {30000, 35000, 40000};
    static constexpr std::array<double, 3> MaskLaterLevelUp = {60000, 70000, 80000};

    static constexpr float WorkTime = 5;
    static constexpr float ClearRubbishTime = 2;

    // HR room upgrades: cost to go from level L to L + 1, and the highest level.
    static constexpr std::array<double, 4> HireInfoUpCost = {0, 200, 800, 5000};
    static constexpr int HireInfoMaxLevel = 4;
    static constexpr std::array<double, 2> WorkSpeedUpCost = {500, 2000};
    static constexpr int WorkSpeedMaxLevel = 2;
    static constexpr float WorkSpeedPerLevel = 0.25f;
    static constexpr std::array<double, 3> IncomeInfoUpCost = {300, 1000, 2000};
    static constexpr int IncomeInfoMaxLevel = 3;

    // The entry of station `id` (1 is the first); an ID outside the list costs 0.
    static double ById(std::span<const double> list, int id);
    // The entry of level `level` (0 is the first); a level outside the list costs 0.
    static double ByLevel(std::span<const double> list, int level);
    // The first level-up cost of station `id` at level 0, its later one above.
    static double LevelUpById(std::span<const double> first, std::span<const double> later, int id,
                              int level);
    static bool Contains(std::span<const int> ids, int id);
};
