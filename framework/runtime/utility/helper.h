#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "framework/core/base/type.h"
#include "framework/runtime/components/log.h"
#include "framework/runtime/utility/runtime_extension.h"
#include "framework/runtime/utility/utility_assembly.h"

namespace LoomkitRuntime {

// Creates the helper behaviours of the runtime components, and places them (or any node of
// theirs) under the component.
class Helper {
public:
    // Names child and puts it under parent at the parent's placement, unscaled.
    static void Adopt(engine::Transform* child, engine::Transform* parent, const std::string& name);

    // With a class name: a new scene object carrying a new behaviour of that class (which
    // must be a T). Without one: the custom helper itself when it lives in the loaded scene
    // and index is 0, else a clone of it. Failures log a warning and give nullptr.
    template <class T>
    static T* CreateHelper(const std::string& helperTypeName, T* customHelper, int index = 0) {
        if (!helperTypeName.empty()) {
            const auto* helperType = Utility::Assembly::GetType(helperTypeName);
            if (!helperType) {
                Log::Warning("Can not find helper type '{0}'.", helperTypeName);
                return nullptr;
            }
            if (!engine::TypeRegistry::IsA<T>(helperTypeName) || !helperType->addComponent) {
                Log::Warning("Type '{0}' is not assignable from '{1}'.",
                             Loomkit::Type::Of<T>().FullName(), helperType->fullName);
                return nullptr;
            }
            engine::GameObject* object = engine::GameObject::Create();
            return dynamic_cast<T*>(engine::TypeRegistry::AddComponent(*object, helperTypeName));
        }
        if (!customHelper) {
            Log::Warning("You must set custom helper with '{0}' type first.",
                         Loomkit::Type::Of<T>().Name());
            return nullptr;
        }
        if (RuntimeExtension::InScene(customHelper->GetGameObject()) && index == 0)
            return customHelper;
        return engine::Object::Instantiate(customHelper);
    }
};

}  // namespace LoomkitRuntime
