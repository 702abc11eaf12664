/*
 * Keeps the low-memory listeners and brings a notice from a signal handler to them in two steps:
 * the request only sets a flag, and a later delivery from ordinary code clears it and calls them.
 * Listeners are known by token, not position, because the list can change while it is being
 * called.
 */
#include "engine/app/app_settings.h"

#include <algorithm>
#include <csignal>

namespace engine {
namespace {

volatile std::sig_atomic_t g_LowMemoryPending = 0;

}  // namespace

std::vector<AppSettings::Entry>& AppSettings::Listeners() {
    static std::vector<Entry> listeners;
    return listeners;
}

int AppSettings::AddLowMemoryListener(LowMemoryListener listener) {
    const int token = s_NextToken++;
    Listeners().push_back({token, std::move(listener)});
    return token;
}

bool AppSettings::RemoveLowMemoryListener(int token) {
    auto& listeners = Listeners();
    const auto it = std::find_if(listeners.begin(), listeners.end(),
                                 [token](const Entry& e) { return e.token == token; });
    if (it == listeners.end()) return false;
    listeners.erase(it);
    return true;
}

void AppSettings::RequestLowMemory() { g_LowMemoryPending = 1; }

void AppSettings::DeliverPendingLowMemory() {
    if (g_LowMemoryPending == 0) return;
    // Cleared before the calls, so a request arriving while listeners run stays pending for the
    // next delivery.
    g_LowMemoryPending = 0;
    NotifyLowMemory();
}

void AppSettings::NotifyLowMemory() {
    // Listeners may add or remove listeners: call by token, each looked up afresh.
    std::vector<int> tokens;
    tokens.reserve(Listeners().size());
    for (const Entry& e : Listeners()) tokens.push_back(e.token);
    for (int token : tokens) {
        auto& listeners = Listeners();
        const auto it = std::find_if(listeners.begin(), listeners.end(),
                                     [token](const Entry& e) { return e.token == token; });
        if (it == listeners.end()) continue;
        // Calls a copy, because a listener that adds or removes one could move or destroy the
        // stored function while it runs.
        LowMemoryListener call = it->listener;
        call();
    }
}

// s_NextToken is left alone, so a token from before the reset can't match a listener added later.
void AppSettings::Reset() {
    s_TargetFrameRate = kPlatformDefaultFrameRate;
    s_ScreenRefreshRate = 0;
    s_RunInBackground = true;
    s_Focused = true;
    s_SleepTimeout = kSystemSleep;
    g_LowMemoryPending = 0;
    Listeners().clear();
}

}  // namespace engine
