#pragma once

class WorldInfo;

// Shows one ad-reward pickup for each template of the entry behaviour's list ("AdRewardEntity").
// They pop up once the world's "StaffRecruitment" guide step has finished; a world without that
// step shows none.
class AdRewardSpawner {
public:
    static constexpr const char* LogicTypeName = "AdRewardEntity";

    static void ShowAll(const WorldInfo* world);
};
