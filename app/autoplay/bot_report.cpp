/*
 * Turns per-frame looks at the game into milestones, progress lines and longest-stretch figures.
 * Observe compares the current state with what was last remembered and records only the
 * differences, so whatever was already reached when the bot began serves as a baseline.
 * ObserveIdle is fed separately, from the bot's decisions. Both stretch measures work alike: a
 * start time, or -1 when no stretch is open, plus the longest length so far and where it began.
 */
#include "app/autoplay/bot_report.h"

#include <cstdio>

#include "app/autoplay/bot_sight.h"
#include "app/autoplay/ring_goal.h"
#include "characters/custom/customer_registry.h"
#include "framework/core/base/loomkit_log.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/core/utility/big_number.h"
#include "framework/runtime/components/log.h"
#include "scene/money_kuang_child.h"
#include "scene/progress_ui_child_base.h"
#include "scene/world_scene_hooks.h"
#include "world/game_event_info.h"
#include "world/world_info.h"

namespace {

std::string Clock(double seconds) {
    const long long whole = static_cast<long long>(seconds);
    char text[32];
    // Hours, minutes, seconds with fractions cut off: 3725.9 becomes 3725, then 1, 62 % 60 = 2 and
    // 5, giving "1:02:05".
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60,
                  whole % 60);
    return text;
}

std::string GuideStep(const BotSight& sight) {
    std::string step =
        std::to_string(sight.GuideFinished()) + "/" + std::to_string(sight.GuideCount());
    // The event's name is added only while one is in progress; otherwise the step is just
    // finished/total, such as "4/12".
    if (const GameEventInfo* current = sight.GuideCurrent()) step += " " + current->GameEventName();
    return step;
}

}  // namespace

void BotReport::Observe(const BotSight& sight, double gameSeconds, double wallSeconds) {
    // Without a world record the getters return zeros, which would be taken for real values.
    if (sight.WorldRecord() == nullptr) return;
    const int world = sight.MaxWorldID();
    if (world > m_World) {
        // m_World is 0 only until the first look, so the world the bot starts in is not reported
        // as reached.
        if (m_World > 0) Reach("world " + std::to_string(world), gameSeconds, wallSeconds);
        m_World = world;
        // Level and guide memories belong to one world. Resetting them makes the first look at the
        // new world a baseline again, so its starting level gives no milestone.
        m_Level = 0;
        m_GuideSeen.clear();
    }
    ObserveCustomers(gameSeconds, wallSeconds);
    ObservePurchases(sight, gameSeconds);
    // The salon on show can differ from the newest one, whose progress is what m_Level and
    // m_GuideSeen remember; comparing across worlds would mix them up.
    if (sight.WorldID() == world) {
        if (sight.Level() > m_Level) {
            if (m_Level > 0)
                Reach("world " + std::to_string(world) + " level " + std::to_string(sight.Level()),
                      gameSeconds, wallSeconds);
            m_Level = sight.Level();
        }
        ObserveGuide(sight, gameSeconds, wallSeconds);
    }
    if (gameSeconds >= m_NextLine) {
        // Advances from the due time, not from now, so lines do not drift: one due at 60 but
        // printed at 60.02 still leaves the next due at 120.
        m_NextLine += LineEverySeconds;
        PrintProgress(sight, gameSeconds);
        PrintPools(true);
    }
}

void BotReport::ObserveCustomers(double gameSeconds, double wallSeconds) {
    const int served = CustomerRegistry::Instance().Served();
    // The registry's count may not start at zero, so the first value seen is subtracted: 15 at the
    // start and 22 now means 7 served.
    if (m_ServedBefore < 0) m_ServedBefore = served;
    m_Served = served - m_ServedBefore;
    if (m_SawCustomer || WorldSceneHooks::Customers == nullptr ||
        WorldSceneHooks::Customers->FirstCustomer(false) == nullptr)
        return;
    m_SawCustomer = true;
    Reach("first customer", gameSeconds, wallSeconds);
}

void BotReport::ObservePurchases(const BotSight& sight, double gameSeconds) {
    // Limited to one look per game second, because the check searches the world for piles and
    // rings.
    if (gameSeconds < m_NextPurchaseLook) return;
    m_NextPurchaseLook = gameSeconds + 1.0;
    if (SomethingAffordable(sight)) {
        m_NothingToBuySince = -1.0;
        return;
    }
    if (m_NothingToBuySince < 0.0) m_NothingToBuySince = gameSeconds;
    // Updated while the stretch is still running, so one left open at the end of the run counts
    // too. Open since 100 and looked at on 130, it replaces a longest of 20 with 30, from 100.
    if (gameSeconds - m_NothingToBuySince > m_LongestNothingToBuy) {
        m_LongestNothingToBuy = gameSeconds - m_NothingToBuySince;
        m_LongestNothingToBuyFrom = m_NothingToBuySince;
    }
}

void BotReport::ObserveIdle(const BotSight& sight, bool idle, double gameSeconds) {
    if (sight.WorldRecord() == nullptr) return;
    // A single decision with something to do ends the stretch; the next idle one starts a new
    // count.
    if (!idle) {
        m_IdleSince = -1.0;
        return;
    }
    if (m_IdleSince < 0.0) m_IdleSince = gameSeconds;
    if (gameSeconds - m_IdleSince > m_LongestIdle) {
        m_LongestIdle = gameSeconds - m_IdleSince;
        m_LongestIdleFrom = m_IdleSince;
    }
}

// Money lying in the salon's piles is the player's as much as the purse: with enough on the
// floor for a shown spot the player is on the way to a purchase, not stuck for want of one.
bool BotReport::SomethingAffordable(const BotSight& sight) {
    double money = sight.Gold();
    for (const MoneyKuangChild* pile : sight.InWorld<MoneyKuangChild>()) money += pile->Money();
    // Rings without a spot are skipped. With 40 in the purse and piles of 25 and 10, money is 75,
    // so a ring with 70 left is affordable and one with 80 is not.
    for (const ProgressUIChildBase* ring : sight.InWorld<ProgressUIChildBase>())
        if (RingGoal::Spot(*ring) != nullptr && RingGoal::Left(*ring) <= money) return true;
    return false;
}

void BotReport::ObserveGuide(const BotSight& sight, double gameSeconds, double wallSeconds) {
    const auto& events = sight.WorldRecord()->AllGameEventList();
    // Steps already done when the bot first sees the salon are not its own.
    const bool firstLook = m_GuideSeen.size() != events.size();
    if (firstLook) m_GuideSeen.assign(events.size(), false);
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (m_GuideSeen[i] || events[i]->Progress() != GameEventProgress::Finish) continue;
        m_GuideSeen[i] = true;
        if (!firstLook)
            Reach("world " + std::to_string(m_World) + " guide step " + std::to_string(i + 1) +
                      " " + events[i]->GameEventName(),
                  gameSeconds, wallSeconds);
    }
}

void BotReport::Reach(std::string what, double gameSeconds, double wallSeconds) {
    m_Milestones.push_back({std::move(what), gameSeconds, wallSeconds});
}

void BotReport::PrintProgress(const BotSight& sight, double gameSeconds) const {
    LoomkitRuntime::Log::Info("Autoplay " + Clock(gameSeconds) + ": world " +
                              std::to_string(sight.WorldID()) + ", level " +
                              std::to_string(sight.Level()) + ", gold " +
                              Loomkit::BigNumber(sight.Gold()).ToString() + ", guide " +
                              GuideStep(sight) + ", customers served " + std::to_string(m_Served));
}

// Prints milestones in the order they were recorded. A stretch that never occurred shows as
// 0:00:00 from 0:00:00.
void BotReport::PrintSummary() const {
    LoomkitRuntime::Log::Info("Autoplay summary: " + std::to_string(m_Milestones.size()) +
                              " milestones (game time, wall time)");
    for (const Milestone& m : m_Milestones) {
        char wall[32];
        std::snprintf(wall, sizeof wall, "%.1f s", m.wallSeconds);
        LoomkitRuntime::Log::Info("Autoplay reached " + m.what + " at " + Clock(m.gameSeconds) +
                                  " (wall " + wall + ")");
    }
    LoomkitRuntime::Log::Info(
        "Autoplay longest stretch with nothing affordable to buy: " + Clock(m_LongestNothingToBuy) +
        " from " + Clock(m_LongestNothingToBuyFrom));
    LoomkitRuntime::Log::Info("Autoplay longest stretch with nothing to do: " +
                              Clock(m_LongestIdle) + " from " + Clock(m_LongestIdleFrom));
}

// What the reference pools hold in use, for leak checks of long runs.
void BotReport::PrintPools(bool debug) {
    std::string line = "Autoplay pools in use:";
    for (const Loomkit::ReferencePoolInfo& info :
         Loomkit::ReferencePool::GetAllReferencePoolInfos())
        if (info.UsingReferenceCount() != 0)
            line += " " + info.TypeName() + "=" + std::to_string(info.UsingReferenceCount());
    if (debug) {
        Loomkit::LoomkitLog::Debug(line);
    } else {
        LoomkitRuntime::Log::Info(line);
    }
}
