#pragma once

#include <string>
#include <vector>

class BotSight;

// What the bot tells about its run: a progress line every game minute (world, level, gold,
// guide step, customers served) and, at the end, when the first customer came and each level,
// each guide step and each new world was first reached, in game time and in wall time, and the
// longest stretch with nothing affordable to buy (with the purse and the money lying in piles)
// and the longest the bot stood idle with nothing to do.
class BotReport {
public:
    static constexpr double LineEverySeconds = 60.0;

    // Looks at the game once a frame; `gameSeconds` and `wallSeconds` since the bot began.
    void Observe(const BotSight& sight, double gameSeconds, double wallSeconds);
    // Customers served and walked out since the bot began.
    int Served() const { return m_Served; }
    void PrintSummary() const;
    // "Autoplay pools in use: Type=N ..." for every reference pool with something in use
    // (a Debug line, or an Info one).
    static void PrintPools(bool debug);
    // Once a decision: whether the bot has nothing to act on (see AutoplayBot's idleness).
    void ObserveIdle(const BotSight& sight, bool idle, double gameSeconds);
    // A shown spot costs no more than the purse and the money piles hold together.
    static bool SomethingAffordable(const BotSight& sight);

    struct Milestone {
        std::string what;
        double gameSeconds;
        double wallSeconds;
    };
    const std::vector<Milestone>& Milestones() const { return m_Milestones; }

private:
    void ObserveCustomers(double gameSeconds, double wallSeconds);
    void ObservePurchases(const BotSight& sight, double gameSeconds);
    void ObserveGuide(const BotSight& sight, double gameSeconds, double wallSeconds);
    void Reach(std::string what, double gameSeconds, double wallSeconds);
    void PrintProgress(const BotSight& sight, double gameSeconds) const;

    std::vector<Milestone> m_Milestones;
    double m_NextLine = LineEverySeconds;
    int m_World = 0;
    int m_Level = 0;
    std::vector<bool> m_GuideSeen;  // per guide event of the newest world: seen finished
    int m_Served = 0;
    int m_ServedBefore = -1;  // the salon's count when the bot began
    bool m_SawCustomer = false;
    // The stretches of game time in which nothing shown could be paid for.
    double m_NothingToBuySince = -1.0;
    double m_LongestNothingToBuy = 0.0;
    double m_LongestNothingToBuyFrom = 0.0;
    double m_NextPurchaseLook = 0.0;
    // The stretches of game time in which the bot had nothing to do.
    double m_IdleSince = -1.0;
    double m_LongestIdle = 0.0;
    double m_LongestIdleFrom = 0.0;
};
