#pragma once

#include <cstddef>
#include <list>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/core/base/loomkit_exception.h"
#include "framework/core/base/reentrant_lock.h"
#include "framework/core/base/ring_queue.h"
#include "framework/core/events/event_handler.h"
#include "framework/core/events/event_pool_mode.h"
#include "framework/core/pool/i_reference.h"
#include "framework/core/pool/reference_pool.h"

namespace Loomkit {

// Handlers per event id and a queue of pending events over arguments of class T.
// Handlers live in one list in which each id owns a contiguous range, called in
// subscription order. Every delivery in progress remembers the next node it will call, so
// a handler may unsubscribe any handler (itself included) while events are delivered.
// Delivered arguments always go back to the reference pool.
template <class T>
class EventPool {
public:
    using Handler = EventHandler<T>;

    explicit EventPool(EventPoolMode mode) : m_EventPoolMode(mode) { m_CachedNodes.reserve(8); }
    ~EventPool() { Shutdown(); }
    EventPool(const EventPool&) = delete;
    EventPool& operator=(const EventPool&) = delete;

    int EventHandlerCount() const { return static_cast<int>(m_Nodes.size()); }

    int EventCount() {
        std::lock_guard guard(m_EventsLock);
        return static_cast<int>(m_Events.Count());
    }

    // The event step: delivers every queued event, including those fired meanwhile.
    void Update(float, float) {
        while (true) {
            std::lock_guard guard(m_EventsLock);
            if (m_Events.Empty()) { return; }
            Event* event = m_Events.Dequeue();
            void* sender = event->Sender();
            T* args = event->Args();
            ReferencePool::Release(event);
            HandleEvent(sender, args);
        }
    }

    // Drops queued events (their arguments go back to the pool), every handler and the
    // default handler.
    void Shutdown() {
        {
            std::lock_guard guard(m_EventsLock);
            while (!m_Events.Empty()) {
                Event* event = m_Events.Dequeue();
                T* args = event->Args();
                ReferencePool::Release(event);
                ReferencePool::Release(args);
            }
        }
        m_EventHandlers.clear();
        m_Nodes.clear();
        m_FreeNodes.clear();
        m_CachedNodes.clear();
        m_DefaultHandler = Handler();
    }

    int Count(int id) const {
        const auto range = m_EventHandlers.find(id);
        return range == m_EventHandlers.end() ? 0 : range->second.count;
    }

    bool Check(int id, const Handler& handler) const {
        if (!handler) { throw LoomkitException("Event handler is invalid."); }
        return FindNode(id, handler) != m_Nodes.end();
    }

    void Subscribe(int id, const Handler& handler) {
        if (!handler) { throw LoomkitException("Event handler is invalid."); }
        auto range = m_EventHandlers.find(id);
        if (range == m_EventHandlers.end()) {
            const NodeIterator node = NewNode(m_Nodes.end(), id, handler);
            m_EventHandlers.emplace(id, Range{node, node, 1});
            return;
        }
        if (!HasFlag(m_EventPoolMode, EventPoolMode::AllowMultiHandler)) {
            throw LoomkitException("Event '" + std::to_string(id) + "' not allow multi handler.");
        }
        if (!HasFlag(m_EventPoolMode, EventPoolMode::AllowDuplicateHandler) &&
            FindNode(id, handler) != m_Nodes.end()) {
            throw LoomkitException("Event '" + std::to_string(id) +
                                   "' not allow duplicate handler.");
        }
        range->second.last = NewNode(std::next(range->second.last), id, handler);
        ++range->second.count;
    }

    void Unsubscribe(int id, const Handler& handler) {
        if (!handler) { throw LoomkitException("Event handler is invalid."); }
        const NodeIterator node = FindNode(id, handler);
        if (node == m_Nodes.end()) {
            throw LoomkitException("Event '" + std::to_string(id) +
                                   "' not exists specified handler.");
        }
        for (auto& cached : m_CachedNodes) {
            if (cached.second == node) { cached.second = NextInRange(node); }
        }
        Range& range = m_EventHandlers.find(id)->second;
        if (range.count == 1) {
            m_EventHandlers.erase(id);
        } else {
            if (range.first == node) { range.first = std::next(node); }
            if (range.last == node) { range.last = std::prev(node); }
            --range.count;
        }
        node->handler = Handler();
        m_FreeNodes.splice(m_FreeNodes.end(), m_Nodes, node);
    }

    void SetDefaultHandler(const Handler& handler) { m_DefaultHandler = handler; }

    // Queues the event for the next event step; the pool owns e from here on.
    void Fire(void* sender, T* e) {
        if (e == nullptr) { throw LoomkitException("Event is invalid."); }
        Event* event = Event::Create(sender, e);
        std::lock_guard guard(m_EventsLock);
        m_Events.Enqueue(event);
    }

    // Delivers the event inside the call; the pool owns e from here on.
    void FireNow(void* sender, T* e) {
        if (e == nullptr) { throw LoomkitException("Event is invalid."); }
        HandleEvent(sender, e);
    }

private:
    struct Node {
        int id;
        Handler handler;
    };
    using NodeList = std::list<Node>;
    using NodeIterator = typename NodeList::iterator;
    struct Range {
        NodeIterator first;
        NodeIterator last;
        int count;
    };

    // A queued event: sender and arguments, pooled.
    class Event : public IReference {
    public:
        static Event* Create(void* sender, T* e) {
            Event* event = ReferencePool::Acquire<Event>();
            event->m_Sender = sender;
            event->m_Args = e;
            return event;
        }
        void* Sender() const { return m_Sender; }
        T* Args() const { return m_Args; }
        void Clear() override {
            m_Sender = nullptr;
            m_Args = nullptr;
        }

    private:
        void* m_Sender = nullptr;
        T* m_Args = nullptr;
    };

    // Pops this delivery's cached node even when a handler throws.
    class CachedNodeScope {
    public:
        explicit CachedNodeScope(std::vector<std::pair<const T*, NodeIterator>>& nodes)
            : m_Nodes(nodes) {}
        ~CachedNodeScope() { m_Nodes.pop_back(); }
        CachedNodeScope(const CachedNodeScope&) = delete;
        CachedNodeScope& operator=(const CachedNodeScope&) = delete;

    private:
        std::vector<std::pair<const T*, NodeIterator>>& m_Nodes;
    };

    // Returns a delivered argument to the pool however its delivery ends.
    class ReleaseScope {
    public:
        explicit ReleaseScope(T* e) : m_Args(e) {}
        ~ReleaseScope() { ReferencePool::Release(m_Args); }
        ReleaseScope(const ReleaseScope&) = delete;
        ReleaseScope& operator=(const ReleaseScope&) = delete;

    private:
        T* m_Args;
    };

    // A handler's node placed before `before`, in the room of an unsubscribed one when there
    // is one: characters subscribe and unsubscribe all through play.
    NodeIterator NewNode(NodeIterator before, int id, const Handler& handler) {
        if (m_FreeNodes.empty()) return m_Nodes.insert(before, Node{id, handler});
        m_Nodes.splice(before, m_FreeNodes, m_FreeNodes.begin());
        const NodeIterator node = std::prev(before);
        node->id = id;
        node->handler = handler;
        return node;
    }

    NodeIterator FindNode(int id, const Handler& handler) const {
        auto& nodes = const_cast<NodeList&>(m_Nodes);
        const auto range = m_EventHandlers.find(id);
        if (range == m_EventHandlers.end()) { return nodes.end(); }
        for (NodeIterator node = range->second.first;; ++node) {
            if (node->handler == handler) { return node; }
            if (node == range->second.last) { return nodes.end(); }
        }
    }

    // Ranges are contiguous, so the next node belongs to the same id exactly when it has
    // the same id.
    NodeIterator NextInRange(NodeIterator node) {
        const NodeIterator next = std::next(node);
        return next != m_Nodes.end() && next->id == node->id ? next : m_Nodes.end();
    }

    void HandleEvent(void* sender, T* e) {
        const ReleaseScope release(e);
        const auto range = m_EventHandlers.find(e->Id());
        if (range != m_EventHandlers.end()) {
            NodeIterator current = range->second.first;
            const std::size_t slot = m_CachedNodes.size();
            m_CachedNodes.emplace_back(e, m_Nodes.end());
            CachedNodeScope scope(m_CachedNodes);
            while (current != m_Nodes.end()) {
                m_CachedNodes[slot].second = NextInRange(current);
                current->handler(sender, *e);
                current = m_CachedNodes[slot].second;
            }
        } else if (m_DefaultHandler) {
            m_DefaultHandler(sender, *e);
        } else if (!HasFlag(m_EventPoolMode, EventPoolMode::AllowNoHandler)) {
            throw LoomkitException("Event '" + std::to_string(e->Id()) + "' not allow no handler.");
        }
    }

    NodeList m_Nodes;
    NodeList m_FreeNodes;  // nodes of unsubscribed handlers, for reuse
    std::unordered_map<int, Range> m_EventHandlers;
    std::vector<std::pair<const T*, NodeIterator>> m_CachedNodes;
    RingQueue<Event*> m_Events;
    ReentrantLock m_EventsLock;
    EventPoolMode m_EventPoolMode;
    Handler m_DefaultHandler;
};

}  // namespace Loomkit
