/*
 * Holds objects with their due times and destroys them once due. Add appends to pending; Flush
 * swaps that list into working and walks it, so an OnDestroy that queues more objects never
 * changes the list being walked.
 */
#include "engine/core/destroy_queue.h"

#include "engine/core/object.h"
#include "engine/time/time.h"

#include <vector>

namespace engine {
namespace {

struct Entry {
    Object* object;
    int id;
    double due;
};

struct Queue {
    std::vector<Entry> pending;
    std::vector<Entry> working;
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

}  // namespace

void DestroyQueue::Add(Object* object, float delay) {
    Queue& q = TheQueue();
    if (q.pending.capacity() == 0) q.pending.reserve(64);
    // The id is kept beside the pointer so Flush can skip an object that died in the meantime. A
    // negative delay counts as zero.
    q.pending.push_back(
        {object, object->GetInstanceID(), Time::TimeSinceStart() + (delay > 0.0f ? delay : 0.0f)});
}

void DestroyQueue::Flush() {
    Queue& q = TheQueue();
    const double now = Time::TimeSinceStart();
    bool destroyedAny = true;
    // Entries not yet due return to pending, so looping until it is empty would never end. Another
    // round runs only after something was destroyed.
    while (destroyedAny && !q.pending.empty()) {
        destroyedAny = false;
        q.working.swap(q.pending);
        for (const Entry& entry : q.working) {
            if (entry.due > now + 1e-5) {
                q.pending.push_back(entry);
            } else if (Object::IsAlive(entry.object, entry.id)) {
                Object::DestroyImmediate(entry.object);
                destroyedAny = true;
            }
        }
        q.working.clear();
    }
}

std::size_t DestroyQueue::Pending() { return TheQueue().pending.size(); }

void DestroyQueue::Clear() { TheQueue().pending.clear(); }

}  // namespace engine
