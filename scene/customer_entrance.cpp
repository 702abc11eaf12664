/*
 * Picks a random template for a customer kind, packs the point's position and rotation with the
 * kind into pooled data, and shows the entity with it. TemplatesOf is the one place that maps
 * kinds to lists, and the spawner uses it for its own checks as well.
 */
#include "scene/customer_entrance.h"

#include <any>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "framework/core/pool/reference_pool.h"
#include "scene/create_customer_child.h"
#include "scene/spawn_data.h"
#include "scene/template_entity.h"
#include "scene/world_scene_hooks.h"

LoomkitRuntime::EntityLogic* CustomerEntrance::Show(ConstClassValue::CustomerType type,
                                                    const engine::Transform* point,
                                                    bool isQuarel) {
    const std::vector<std::string>* templates = TemplatesOf(type);
    // This check also guarantees the random draw below at least one index.
    if (point == nullptr || templates == nullptr || templates->empty()) return nullptr;
    const std::string& path =
        (*templates)[engine::Random::Range(0, static_cast<int>(templates->size()))];
    auto* data =
        SpawnData::Create<CustomData>(TransformStruct(point->Position(), point->EulerAngles()));
    data->CustomType = type;
    data->IsQuarel = isQuarel;
    LoomkitRuntime::EntityLogic* customer =
        TemplateEntity::Show(CreateCustomerChild::CustomLogicName, path, std::any(data));
    // A failed show leaves the data with this function, so it must go back to the pool here.
    if (customer == nullptr) Loomkit::ReferencePool::Release(data);
    return customer;
}

const std::vector<std::string>* CustomerEntrance::TemplatesOf(ConstClassValue::CustomerType type) {
    switch (type) {
        case ConstClassValue::CustomerType::WashHair:
        case ConstClassValue::CustomerType::Mask:
            // The shared list itself is returned, so callers see later changes and own nothing.
            return &WorldSceneHooks::CustomerTemplates;
        case ConstClassValue::CustomerType::Vip:
            return &WorldSceneHooks::VipCustomerTemplates;
    }
    return nullptr;
}
