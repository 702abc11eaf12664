#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Loomkit {

// Multicast callback: callables called in registration order. Each one is known by the id
// returned when it was added, and ids are never reused, so a stale id removes nothing.
// A callable added during a call is not called for it; one removed during a call is skipped.
template <class... Args>
class CallbackList {
public:
    using Callback = std::function<void(Args...)>;

    int Add(Callback callback) {
        const int id = ++m_LastId;
        m_Entries.push_back(std::make_unique<Entry>(Entry{id, std::move(callback)}));
        return id;
    }

    bool Remove(int id) {
        for (std::size_t i = 0; i < m_Entries.size(); ++i) {
            if (m_Entries[i]->id == id) {
                RemoveAt(i);
                return true;
            }
        }
        return false;
    }

    void RemoveAll() {
        if (m_Depth > 0) {
            for (auto& entry : m_Entries) entry->id = 0;
            m_HasRemoved = true;
        } else {
            m_Entries.clear();
        }
    }

    std::size_t Count() const {
        std::size_t count = 0;
        for (const auto& entry : m_Entries) count += entry->id != 0 ? 1 : 0;
        return count;
    }

    void Invoke(Args... args) {
        const std::size_t count = m_Entries.size();
        ++m_Depth;
        for (std::size_t i = 0; i < count && i < m_Entries.size(); ++i) {
            // Entries live on their own, so a callable stays put while it runs even when
            // it adds callbacks; removals during a call only mark the entry.
            Entry& entry = *m_Entries[i];
            if (entry.id != 0) entry.callback(args...);
        }
        if (--m_Depth == 0 && m_HasRemoved) Compact();
    }

private:
    struct Entry {
        int id;
        Callback callback;
    };

    void RemoveAt(std::size_t index) {
        if (m_Depth > 0) {
            m_Entries[index]->id = 0;
            m_HasRemoved = true;
        } else {
            m_Entries.erase(m_Entries.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }

    void Compact() {
        std::erase_if(m_Entries,
                      [](const std::unique_ptr<Entry>& entry) { return entry->id == 0; });
        m_HasRemoved = false;
    }

    std::vector<std::unique_ptr<Entry>> m_Entries;
    int m_LastId = 0;
    int m_Depth = 0;
    bool m_HasRemoved = false;
};

}  // namespace Loomkit
