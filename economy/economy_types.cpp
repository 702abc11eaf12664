#include "economy/economy_types.h"

#include "economy/data_buff.h"
#include "economy/data_fly_gold.h"
#include "economy/data_good.h"
#include "economy/data_off_line.h"
#include "economy/data_sign_in.h"
#include "economy/data_spin.h"
#include "economy/data_system.h"
#include "economy/fly_gold_config_info.h"
#include "economy/sign_in_config_info.h"
#include "economy/spin_config_info.h"
#include "engine/core/type_registry.h"
#include "framework/runtime/configuration_tables.h"

void EconomyTypes::Register() {
    engine::TypeRegistry::Register<DataGood, Loomkit::Data>("DataGood");
    engine::TypeRegistry::Register<GameBuff::DataBuff, Loomkit::Data>("DataBuff", "GameBuff::DataBuff");
    engine::TypeRegistry::Register<DataOffLine, Loomkit::Data>("DataOffLine");
    engine::TypeRegistry::Register<DataFlyGold, Loomkit::Data>("DataFlyGold");
    engine::TypeRegistry::Register<DataSystem, Loomkit::Data>("DataSystem");
    engine::TypeRegistry::Register<DataSignIn, Loomkit::Data>("DataSignIn");
    engine::TypeRegistry::Register<DataSpin, Loomkit::Data>("DataSpin");
    LoomkitRuntime::ConfigurationTables::Register<SignInConfigInfo>("SignInConfig");
    LoomkitRuntime::ConfigurationTables::Register<SpinConfigInfo>("SpinConfig");
    LoomkitRuntime::ConfigurationTables::Register<FlyGoldConfigInfo>("FlyGoldConfig");
}
