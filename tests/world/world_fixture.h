/*
 * Gives the world tests a common base with reset global state, registered tables and short access
 * to the framework's node, table and event managers. SetUp registers tables but loads no rows; a
 * test calls LoadShippedTables or LoadTables for that. To check events, a test calls Record before
 * the action, then Step to deliver what was queued, and reads the returned list.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/config/game_config_tables.h"
#include "engine/prefs/player_prefs.h"
#include "framework/core/base/loomkit_entry.h"
#include "framework/core/data/i_data_node_manager.h"
#include "framework/core/events/event_handler.h"
#include "framework/core/events/i_event_manager.h"
#include "framework/core/table/i_data_table_manager.h"
#include "framework/runtime/data/data_table_loader.h"
#include "framework/support/log_capture.h"
#include "support/global_state.h"

namespace worldtest {

// An empty store, a fresh framework with the given tables loaded, and the log.
class WorldTest : public ::testing::Test {
protected:
    // A derived SetUp must call this one before it loads any table.
    void SetUp() override {
        testsupport::GlobalState::Reset();
        GameConfigTables::Register();
    }
    void TearDown() override { testsupport::GlobalState::Reset(); }

    static void LoadShippedTables() { LoadTables(std::string(SALON_ASSETS_DIR) + "/Config"); }
    static void LoadTables(const std::string& folder) {
        LoomkitRuntime::DataTableLoader::LoadAllDataTables(Tables(), folder);
    }

    static Loomkit::IDataNodeManager& Nodes() {
        return *Loomkit::LoomkitEntry::GetModule<Loomkit::IDataNodeManager>();
    }
    static Loomkit::IDataTableManager& Tables() {
        return *Loomkit::LoomkitEntry::GetModule<Loomkit::IDataTableManager>();
    }
    static Loomkit::IEventManager& Events() {
        return *Loomkit::LoomkitEntry::GetModule<Loomkit::IEventManager>();
    }
    // Delivers the queued events.
    static void Step() { Loomkit::LoomkitEntry::Update(0, 0); }

    // Keeps (sender, copy) of every delivered event of class T until the test ends.
    template <class T>
    struct Seen {
        void* sender;
        T args;
    };
    template <class T>
    std::vector<Seen<T>>& Record() {
        // Shared ownership keeps the list alive as long as the fixture, so the returned reference
        // and the pointer in the handler stay valid throughout the test.
        auto seen = std::make_shared<std::vector<Seen<T>>>();
        // A shared_ptr<void> remembers how to destroy the real type, so lists for different events
        // fit in one vector.
        m_Recorded.push_back(seen);
        std::vector<Seen<T>>* list = seen.get();
        Events().Subscribe(T::EventId(), Loomkit::GameEventHandler::Bind(
                                             list, [list](void* sender, Loomkit::GameEventArgs& e) {
                                                 // The cast relies on the subscription, which is made
                                                 // under T's own event id.
                                                 list->push_back({sender, static_cast<T&>(e)});
                                             }));
        return *list;
    }

    testsupport::LogCapture log;

private:
    std::vector<std::shared_ptr<void>> m_Recorded;
};

}  // namespace worldtest
