#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "engine/assets/field_reader.h"
#include "engine/assets/template_fields.h"
#include "engine/core/behaviour.h"
#include "framework/runtime/entity/auto_bind_behaviour.h"
#include "framework/runtime/entity/base_mon_behaviour.h"
#include "framework/runtime/entity/bind_mon_behaviour.h"
#include "framework/runtime/ui/ui_bind_mon_behaviour.h"

namespace LoomkitRuntime {

// Registers a bind holder class for templates with its field reader and the holder bases
// it has, so that templates can carry it and lookups by base class find it:
//   HolderFields::Register<MoneyBind>("MoneyBind", [](engine::FieldReader& r, MoneyBind& b) {
//       r.Field("moneyText", b.moneyText);
//   });
class HolderFields {
public:
    template <class T>
    static void Register(const std::string& name,
                         std::function<void(engine::FieldReader&, T&)> read = {}) {
        static_assert(std::is_base_of_v<AutoBindBehaviour, T>,
                      "holders derive from AutoBindBehaviour");
        RegisterBases();
        if (!read) read = [](engine::FieldReader&, T&) {};
        using engine::Behaviour;
        if constexpr (std::is_base_of_v<UIBindMonBehaviour, T>) {
            engine::TemplateFields::Register<T, Behaviour, AutoBindBehaviour, BindMonBehaviour,
                                             UIBindMonBehaviour>(name, std::move(read));
        } else if constexpr (std::is_base_of_v<BindMonBehaviour, T>) {
            engine::TemplateFields::Register<T, Behaviour, AutoBindBehaviour, BindMonBehaviour>(
                name, std::move(read));
        } else if constexpr (std::is_base_of_v<BaseMonBehaviour, T>) {
            engine::TemplateFields::Register<T, Behaviour, AutoBindBehaviour, BaseMonBehaviour>(
                name, std::move(read));
        } else {
            engine::TemplateFields::Register<T, Behaviour, AutoBindBehaviour>(name,
                                                                              std::move(read));
        }
    }

    // The holder base classes themselves.
    static void RegisterBases();
};

}  // namespace LoomkitRuntime
