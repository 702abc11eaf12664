#pragma once

#include "framework/core/data/data_node.h"

// A saved value on the child `name` of a record's node, saved under that child's full name.
// The child node owns the value from then on and releases it with the tree.
class SavedChild {
public:
    template <class TSave, class TValue>
    static TSave* Attach(Loomkit::DataNode* parent, const char* name, const TValue& defaultValue) {
        Loomkit::DataNode* node = parent->GetOrAddChild(name);
        TSave* value = TSave::Create(node->FullName(), defaultValue);
        node->SetData(value);
        return value;
    }
};
