/*
 * Switches a mesh renderer between four material sets that a template lists by path. ReadFields
 * loads the sets, Set picks one by number, and the two setters hand its first material to the
 * renderer, either as its own material or as the shared one.
 */
#include "scene/effects/mesh_renderer_material_change.h"

#include <string>

#include "engine/assets/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/reference_visitor.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace {

void ReadSet(engine::FieldReader& reader, const char* name,
             MeshRendererMaterialChange::MaterialList& set) {
    std::vector<std::string> paths;
    reader.Field(name, paths);
    // An absent field keeps the current set, while a present but empty one clears it and makes the
    // setters do nothing.
    if (!reader.Has(name)) return;
    set.clear();
    for (const std::string& path : paths) set.push_back(engine::Material::Load(path));
}

}  // namespace

void MeshRendererMaterialChange::ReadFields(engine::FieldReader& reader,
                                            MeshRendererMaterialChange& component) {
    ReadSet(reader, "materials1", component.materials1);
    ReadSet(reader, "materials2", component.materials2);
    ReadSet(reader, "materials3", component.materials3);
    ReadSet(reader, "materials4", component.materials4);
}

const MeshRendererMaterialChange::MaterialList& MeshRendererMaterialChange::Set(int index) const {
    // Indices count from 0 but the field names from 1, so index 2 gives materials3; a number out
    // of range, such as 7, falls back to materials1.
    switch (index) {
        case 1:
            return materials2;
        case 2:
            return materials3;
        case 3:
            return materials4;
        default:
            return materials1;
    }
}

engine::MeshRenderer* MeshRendererMaterialChange::Renderer() {
    // Looked up on first use and kept; while none is found, each call searches again.
    if (MeshRenderer == nullptr) MeshRenderer = GetComponent<engine::MeshRenderer>();
    return MeshRenderer;
}

void MeshRendererMaterialChange::SetMaterial(int index) {
    const MaterialList& set = Set(index);
    // The first entry is tested as well because it is dereferenced on the next line.
    if (engine::MeshRenderer* renderer = Renderer(); renderer != nullptr && !set.empty() && set[0])
        renderer->SetMaterial(*set[0]);
}

void MeshRendererMaterialChange::SetSharedMaterial(int index) {
    const MaterialList& set = Set(index);
    if (engine::MeshRenderer* renderer = Renderer(); renderer != nullptr && !set.empty())
        renderer->SharedMaterial(set[0]);
}

void MeshRendererMaterialChange::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(MeshRenderer);
}
