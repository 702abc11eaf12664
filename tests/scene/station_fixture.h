#pragma once

#include <gtest/gtest.h>

#include <any>
#include <memory>

#include "app/lauch.h"
#include "app/procedure_main.h"
#include "economy/unlock_data_progress_good.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "framework/runtime/components/procedure_component.h"
#include "framework/runtime/entity/entity_component.h"
#include "framework/runtime/entity/entity_logic.h"
#include "scene/i_customer_interface.h"
#include "scene/world_entity.h"
#include "support/salon_harness.h"
#include "world/world_info.h"

namespace stationtest {

// Test hook standing in for a customer: a shown entity that counts the services finished on
// it. Not the game's customer.
class TestCustomerHook final : public LoomkitRuntime::EntityLogic, public ICustomerInterface {
public:
    int finished = 0;
    void WorkFinish() override { ++finished; }
    engine::Vector3 GetMoneySpawnPos() const override {
        return CachedTransform()->Position() + engine::Vector3(0.f, 6.f, 0.f);
    }
};

inline WorldEntity* World() {
    return Lauch::Procedure->GetProcedure<ProcedureMain>()->entity.Get();
}
inline WorldInfo* Record() { return World()->World(); }

// The station of kind T with the ID, unlocked.
template <class T>
T* Open(int id) {
    T* station = World()->GetStationByID<T>(id);
    EXPECT_NE(station, nullptr);
    if (station != nullptr && !station->Unlocked()) station->Data->UnlockInfo()->Unlock();
    return station;
}

// Shows test customers in a running salon.
class CustomerHooks {
public:
    CustomerHooks() {
        if (Lauch::Entity->GetEntityGroup<TestCustomerHook>() == nullptr)
            Lauch::Entity->AddEntityGroup<TestCustomerHook>();
        m_Template = engine::GameObject::Create("TestCustomerTemplate");
        m_Template->SetActive(false);
    }

    TestCustomerHook* NewCustomer(engine::Vector3 at = engine::Vector3::zero()) {
        auto* customer =
            Lauch::Entity->ShowEntity<TestCustomerHook>("TestCustomerHook", m_Template, {});
        if (customer != nullptr) customer->CachedTransform()->Position(at);
        return customer;
    }

    // A customer reserved the station and sat down: the station waits for a worker.
    template <class T>
    TestCustomerHook* Seat(T* station) {
        TestCustomerHook* customer = NewCustomer(station->Root()->Position());
        station->AddCustomer(customer);
        station->CustomArrive();
        return customer;
    }

private:
    engine::GameObject* m_Template = nullptr;
};

// The game on a new save, in battle, with test customers at hand.
class StationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(salon.RunToBattle());
        ASSERT_NE(World(), nullptr);
        hooks = std::make_unique<CustomerHooks>();
    }

    TestCustomerHook* NewCustomer(engine::Vector3 at = engine::Vector3::zero()) {
        return hooks->NewCustomer(at);
    }
    template <class T>
    TestCustomerHook* Seat(T* station) {
        return hooks->Seat(station);
    }

    // Lets the items flying into piles and to the player land.
    void Settle() { salon.Step(90); }

    testsupport::SalonHarness salon;
    std::unique_ptr<CustomerHooks> hooks;
};

}  // namespace stationtest
