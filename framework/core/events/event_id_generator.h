#pragma once

namespace Loomkit {

// Hands out the event id of an arguments class on its first use: unique per class within
// a run, not stable between builds, so never stored or sent anywhere.
class EventIdGenerator {
public:
    template <class T>
    static int Of() {
        static const int id = Next();
        return id;
    }

private:
    static int Next();
};

}  // namespace Loomkit
