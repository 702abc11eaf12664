#include "scene/customer_entrance.h"

#include <any>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "framework/core/pool/reference_pool.h"
#include "scene/spawn_data.h"
#include "scene/template_entity.h"
#include "scene/world_scene_hooks.h"

LoomkitRuntime::EntityLogic* CustomerEntrance::Show(ConstClassValue::CustomerType type,
                                                    const engine::Transform* point) {
    const std::vector<std::string>& templates = type == ConstClassValue::CustomerType::Vip
                                                    ? WorldSceneHooks::VipCustomerTemplates
                                                    : WorldSceneHooks::CustomerTemplates;
    if (point == nullptr || templates.empty()) return nullptr;
    const std::string& path =
        templates[engine::Random::Range(0, static_cast<int>(templates.size()))];
    auto* data =
        SpawnData::Create<CustomData>(TransformStruct(point->Position(), point->EulerAngles()));
    data->CustomType = type;
    data->IsQuarel = false;
    LoomkitRuntime::EntityLogic* customer =
        TemplateEntity::Show(LogicTypeName, path, std::any(data));
    if (customer == nullptr) Loomkit::ReferencePool::Release(data);
    return customer;
}
