/*
 * Registers the economy's data modules under their class names as implementations of
 * Loomkit::Data, then binds the configuration tables. Each name string has to match the one in the
 * start scene's data list, so renaming a class here means changing that list as well.
 */
#include "economy/economy_types.h"

#include "economy/config/game_config_tables.h"
#include "economy/data_buff.h"
#include "economy/data_fly_gold.h"
#include "economy/data_good.h"
#include "economy/data_off_line.h"
#include "economy/data_sign_in.h"
#include "economy/data_spin.h"
#include "economy/data_system.h"
#include "engine/core/type_registry.h"

void EconomyTypes::Register() {
    engine::TypeRegistry::Register<DataGood, Loomkit::Data>("DataGood");
    // Passes the qualified name too, since the scene's list uses that form for this namespaced
    // class.
    engine::TypeRegistry::Register<GameBuff::DataBuff, Loomkit::Data>("DataBuff",
                                                                      "GameBuff::DataBuff");
    engine::TypeRegistry::Register<DataOffLine, Loomkit::Data>("DataOffLine");
    engine::TypeRegistry::Register<DataFlyGold, Loomkit::Data>("DataFlyGold");
    engine::TypeRegistry::Register<DataSystem, Loomkit::Data>("DataSystem");
    engine::TypeRegistry::Register<DataSignIn, Loomkit::Data>("DataSignIn");
    engine::TypeRegistry::Register<DataSpin, Loomkit::Data>("DataSpin");
    GameConfigTables::Register();
}
