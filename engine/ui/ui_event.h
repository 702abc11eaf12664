#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A multicast callback list (a button's click, a toggle's value change). AddListener
// returns an id for RemoveListener; listeners added or removed while the event runs take
// effect from the next Invoke.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    UiEvent() = default;
    // A copied widget starts without listeners: they belong to whoever added them.
    UiEvent(const UiEvent&) {}
    UiEvent& operator=(const UiEvent&) { return *this; }

    int AddListener(Listener listener) {
        m_Listeners.emplace_back(++m_LastId, std::move(listener));
        return m_LastId;
    }
    void RemoveListener(int id) {
        std::erase_if(m_Listeners, [id](const auto& entry) { return entry.first == id; });
    }
    void RemoveAllListeners() { m_Listeners.clear(); }
    int ListenerCount() const { return static_cast<int>(m_Listeners.size()); }

    void Invoke(Args... args) {
        const auto snapshot = m_Listeners;
        for (const auto& [id, listener] : snapshot)
            if (listener) listener(args...);
    }

private:
    std::vector<std::pair<int, Listener>> m_Listeners;
    int m_LastId = 0;
};

}  // namespace engine
