#pragma once

#include <utility>

namespace Loomkit {

// List helpers for vector-like containers. On an empty list Pop and Shift return the
// element type's default value and change nothing.
class UtilityExtension {
public:
    template <class List>
    static typename List::value_type Pop(List& list) {
        if (list.empty()) return typename List::value_type{};
        typename List::value_type last = std::move(list.back());
        list.pop_back();
        return last;
    }

    template <class List>
    static typename List::value_type Shift(List& list) {
        if (list.empty()) return typename List::value_type{};
        typename List::value_type first = std::move(list.front());
        list.erase(list.begin());
        return first;
    }

    template <class List, class Item>
    static void UnShift(List& list, Item&& item) {
        list.insert(list.begin(), std::forward<Item>(item));
    }
};

}  // namespace Loomkit
