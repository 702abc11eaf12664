/*
 * Builds the room out of coloured cubes parented to the component's own object: a nested loop lays
 * the tiles, then the two walls follow if they have height. Positions are local, with the floor's
 * centre at the origin and its top at y = 0.
 */
#include "scene/world_floor.h"

#include <string>

#include "engine/assets/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"

namespace {

void Solid(const std::string& name, engine::Transform* parent, engine::Color color,
           engine::Vector3 position, engine::Vector3 scale) {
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
    // A zero or negative step would keep the loops below from ending, so it becomes 1.
    const int tile = tileSize > 0 ? tileSize : 1;
    const float size = static_cast<float>(tile);
    // The last row and column are cut to what is left when the size is not a multiple of the tile.
    for (int x = 0; x < width; x += tile)
        for (int z = 0; z < depth; z += tile) {
            // With width 25 and tile 10, the tile at x = 20 gets w = 5 and its centre at 20 - 12.5
            // + 2.5 = 10, ending flush at 12.5.
            const float w = static_cast<float>(x + tile <= width ? tile : width - x);
            const float d = static_cast<float>(z + tile <= depth ? tile : depth - z);
            const engine::Color color = ((x / tile + z / tile) & 1) == 0 ? lightTile : darkTile;
            Solid("Tile", root, color,
                  {static_cast<float>(x) - halfWidth + w * 0.5f, -0.05f * size,
                   static_cast<float>(z) - halfDepth + d * 0.5f},
                  {w, 0.1f * size, d});
        }
    if (wallHeight <= 0.f) return;
    const float h = wallHeight * 0.5f;
    const float thick = 0.3f * size;
    Solid("BackWall", root, wall, {0.f, h, halfDepth + thick * 0.5f},
          {static_cast<float>(width), wallHeight, thick});
    // Longer than the floor by one wall thickness and shifted back by half of it, so it closes the
    // corner beside the back wall: depth 80 and thickness 3 span z -40 to 43.
    Solid("LeftWall", root, wall, {-halfWidth - thick * 0.5f, h, thick * 0.5f},
          {thick, wallHeight, static_cast<float>(depth) + thick});
}

void WorldFloor::ReadFields(engine::FieldReader& reader, WorldFloor& floor) {
    reader.Field("width", floor.width);
    reader.Field("depth", floor.depth);
    reader.Field("tileSize", floor.tileSize);
    reader.Field("wallHeight", floor.wallHeight);
    reader.Field("lightTile", floor.lightTile);
    reader.Field("darkTile", floor.darkTile);
    reader.Field("wall", floor.wall);
}
