#pragma once

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"

namespace engine {
class FieldReader;
class Material;
class MeshRenderer;
class ReferenceVisitor;
}  // namespace engine

// Four sets of materials a mesh can be switched between (a chair's colours, say). In a
// template each set is a list of material asset paths. The renderer has one material slot:
// a set's first material is the one put on it.
class MeshRendererMaterialChange final : public engine::Behaviour {
public:
    using MaterialList = std::vector<std::shared_ptr<engine::Material>>;

    static void ReadFields(engine::FieldReader& reader, MeshRendererMaterialChange& component);

    // Set 1, 2, 3 or 4 for index 0, 1, 2 or 3; any other index gives set 1. SetMaterial copies
    // it onto this renderer alone, SetSharedMaterial shares it.
    void SetMaterial(int index);
    void SetSharedMaterial(int index);
    void VisitReferences(engine::ReferenceVisitor& visitor) override;

    MaterialList materials1, materials2, materials3, materials4;
    engine::MeshRenderer* MeshRenderer = nullptr;

private:
    const MaterialList& Set(int index) const;
    engine::MeshRenderer* Renderer();
};
