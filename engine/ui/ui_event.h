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
        listeners_.emplace_back(++lastId_, std::move(listener));
        return lastId_;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int ListenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) {
        const auto snapshot = listeners_;
        for (const auto& [id, listener] : snapshot)
            if (listener) listener(args...);
    }

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int lastId_ = 0;
};

}  // namespace engine
