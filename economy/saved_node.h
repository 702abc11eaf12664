#pragma once

#include <string>

#include "framework/core/base/loomkit_entry.h"
#include "framework/core/data/i_data_node_manager.h"

// The saved value a module keeps in a root-level data node: the one the node already holds,
// or a new one bound to `saveKey` and handed to the node, which owns it from then on.
class SavedNode {
public:
    template <class TSave, class TValue>
    static TSave* GetOrCreate(const std::string& nodeName, const std::string& saveKey,
                              const TValue& defaultValue) {
        Loomkit::DataNode* node =
            Loomkit::LoomkitEntry::GetModule<Loomkit::IDataNodeManager>()->GetOrAddNode(nodeName);
        if (TSave* existing = node->template GetData<TSave>()) return existing;
        TSave* value = TSave::Create(saveKey, defaultValue);
        node->SetData(value);
        return value;
    }
};
