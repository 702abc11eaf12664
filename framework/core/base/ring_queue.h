#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace Loomkit {

// First-in first-out queue on one growing buffer: once it has reached its working size,
// pushing and popping never touch the heap. The capacity is a power of two.
template <class T>
class RingQueue {
public:
    std::size_t Count() const { return m_Count; }
    bool Empty() const { return m_Count == 0; }

    void Enqueue(T value) {
        if (m_Count == m_Items.size()) { Grow(); }
        m_Items[(m_Head + m_Count) & (m_Items.size() - 1)] = std::move(value);
        ++m_Count;
    }

    T Dequeue() {
        T value = std::move(m_Items[m_Head]);
        m_Head = (m_Head + 1) & (m_Items.size() - 1);
        --m_Count;
        return value;
    }

    // The i-th item counted from the oldest.
    const T& At(std::size_t i) const { return m_Items[(m_Head + i) & (m_Items.size() - 1)]; }

    template <class Predicate>
    bool Any(Predicate predicate) const {
        for (std::size_t i = 0; i < m_Count; ++i) {
            if (predicate(At(i))) { return true; }
        }
        return false;
    }

    void Clear() {
        m_Items.clear();
        m_Head = 0;
        m_Count = 0;
    }

private:
    void Grow() {
        std::vector<T> items(m_Items.empty() ? 8 : m_Items.size() * 2);
        for (std::size_t i = 0; i < m_Count; ++i) {
            items[i] = std::move(m_Items[(m_Head + i) & (m_Items.size() - 1)]);
        }
        m_Items = std::move(items);
        m_Head = 0;
    }

    std::vector<T> m_Items;
    std::size_t m_Head = 0;
    std::size_t m_Count = 0;
};

}  // namespace Loomkit
