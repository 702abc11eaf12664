#include "scene/world_floor.h"

#include <string>

#include "engine/assets/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"

namespace {

void Solid(const std::string& name, engine::Transform* parent, engine::Color color, engine::Vector3 position,
           engine::Vector3 scale) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Cube, color);
    object->GetTransform()->LocalPosition(position);
    object->GetTransform()->LocalScale(scale);
}

}  // namespace

void WorldFloor::Awake() {
    engine::Transform* root = GetGameObject()->GetTransform();
    const float halfWidth = static_cast<float>(width) * 0.5f;
    const float halfDepth = static_cast<float>(depth) * 0.5f;
    for (int x = 0; x < width; ++x)
        for (int z = 0; z < depth; ++z) {
            const engine::Color color = ((x + z) & 1) == 0 ? lightTile : darkTile;
            Solid("Tile", root, color,
                  {static_cast<float>(x) - halfWidth + 0.5f, -0.05f, static_cast<float>(z) - halfDepth + 0.5f},
                  {1.f, 0.1f, 1.f});
        }
    const float h = wallHeight * 0.5f;
    Solid("BackWall", root, wall, {0.f, h, halfDepth + 0.15f}, {static_cast<float>(width), wallHeight, 0.3f});
    Solid("LeftWall", root, wall, {-halfWidth - 0.15f, h, 0.15f}, {0.3f, wallHeight, static_cast<float>(depth) + 0.3f});
}

void WorldFloor::ReadFields(engine::FieldReader& reader, WorldFloor& floor) {
    reader.Field("width", floor.width);
    reader.Field("depth", floor.depth);
    reader.Field("wallHeight", floor.wallHeight);
    reader.Field("lightTile", floor.lightTile);
    reader.Field("darkTile", floor.darkTile);
    reader.Field("wall", floor.wall);
}
