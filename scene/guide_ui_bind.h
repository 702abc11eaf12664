#pragma once

#include "framework/runtime/entity/bind_mon_behaviour.h"

namespace engine {
class FieldReader;
}

// The holder of a guide marker template. The marker's arrow is the template's first child.
class GuideUIBind final : public LoomkitRuntime::BindMonBehaviour {
public:
    static void ReadFields(engine::FieldReader& reader, GuideUIBind& bind);
};
