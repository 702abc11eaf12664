/*
 * Ties six row types to the names of the tables they are read from. The type is the template
 * argument and the name is plain text, so the compiler cannot notice a row type paired with the
 * wrong table.
 */
#include "economy/config/game_config_tables.h"

#include "economy/config/fly_gold_config_info.h"
#include "economy/config/game_event_config_info.h"
#include "economy/config/level_config_info.h"
#include "economy/config/reward_config_info.h"
#include "economy/config/sign_in_config_info.h"
#include "economy/config/spin_config_info.h"
#include "framework/runtime/data/configuration_tables.h"

// A further table needs a row type with Id and Read, its header included above, and one more line
// here.
void GameConfigTables::Register() {
    using LoomkitRuntime::ConfigurationTables;
    ConfigurationTables::Register<LevelConfigInfo>("LevelConfig");
    ConfigurationTables::Register<GameEventConfigInfo>("GameEventConfig");
    ConfigurationTables::Register<SignInConfigInfo>("SignInConfig");
    ConfigurationTables::Register<SpinConfigInfo>("SpinConfig");
    ConfigurationTables::Register<RewardConfigInfo>("RewardConfig");
    ConfigurationTables::Register<FlyGoldConfigInfo>("FlyGoldConfig");
}
