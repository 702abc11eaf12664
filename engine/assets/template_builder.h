#pragma once

#include "engine/assets/field_reader.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Scene;
struct TextAsset;

// Builds the object tree of a template file: name, active, layer (number or name), tag,
// transform (position, rotation as Euler degrees, scale), components with their fields,
// children, and nested templates ({"template": "Templates/X", ...}) whose root takes the
// keys given beside it and whose deeper objects take "overrides" by relative path.
// The root is held: it never wakes, it is only cloned.
class TemplateBuilder {
public:
    // onRoot sees the root before references are resolved, so a template may refer to itself.
    static GameObject* Build(const TextAsset& asset, Scene& scene,
                             const std::function<void(GameObject*)>& onRoot);

private:
    friend class FieldReader;
    struct Reference {
        GameObject* from;
        std::string file;
        std::string jsonPath;
        std::string target;
        bool isTemplate;
        FieldReader::Pick pick;
        FieldReader::Assign assign;
        std::string type;
    };
    void AddReference(Reference reference) { m_References.push_back(std::move(reference)); }
    void ResolveReferences(GameObject& root);

    std::vector<Reference> m_References;
};

}  // namespace engine
