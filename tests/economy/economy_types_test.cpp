/*
 * Checks that after registration the type registry can create each listed data module from its
 * text name.
 */
#include "economy/economy_types.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/type_registry.h"
#include "framework/core/data/data.h"

namespace {

TEST(EconomyTypesTest, EveryDataModuleIsCreatableByItsName) {
    EconomyTypes::Register();
    // The second call makes sure that registering twice is harmless.
    EconomyTypes::Register();
    // DataBuff appears with and without its namespace because both spellings have to resolve.
    for (const std::string name : {"DataGood", "GameBuff::DataBuff", "DataBuff", "DataOffLine",
                                   "DataFlyGold", "DataSystem", "DataSignIn", "DataSpin"}) {
        EXPECT_NE(engine::TypeRegistry::Create<Loomkit::Data>(name), nullptr) << name;
    }
}

}  // namespace
