/*
 * Builds a tree of game objects from a JSON template: parse, create the objects, then connect
 * their references. TemplateNodeBuilder walks the file's nodes and creates objects directly; where
 * a node names another template, Resolver first merges that file with the node's changes into one
 * JSON tree marked with origins. Field readers record references in the TemplateBuilder, and
 * ResolveReferences follows them only when all objects exist. When a step throws after the root
 * was made, Build destroys the root and rethrows.
 */
#include "engine/assets/template_builder.h"

#include "engine/assets/resources.h"
#include "engine/assets/template_error.h"
#include "engine/assets/template_fields.h"
#include "engine/assets/text_asset.h"
#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <unordered_set>

namespace engine {
namespace {

using Json = nlohmann::json;

// Where a node of the merged tree came from, for error messages.
constexpr const char* kFile = "$file";
// The JSON path inside that file, such as /children/0/transform; it is empty for the file's root.
// CheckKeys lets both marks pass, because marked transforms and components are checked again when
// they are built.
constexpr const char* kPath = "$path";

// CheckKeys refuses keys outside these lists and quotes the list in its message, so a new node key
// must be added here as well as handled in Build and, for nested templates, in Override.
const std::vector<std::string> kNodeKeys = {"name",     "active",    "layer",
                                            "tag",      "transform", "components",
                                            "children", "template",  "overrides"};
const std::vector<std::string> kTransformKeys = {"position", "rotation", "scale"};
const std::vector<std::string> kComponentKeys = {"type", "enabled", "fields"};

std::string Join(const std::vector<std::string>& words) {
    std::string out;
    for (const auto& w : words) out += (out.empty() ? "" : ", ") + w;
    return out;
}

std::string Stem(const std::string& path) { return std::filesystem::path(path).stem().string(); }

Json Parse(const TextAsset& asset) {
    try {
        return Json::parse(asset.text);
    } catch (const Json::parse_error& error) {
        const std::size_t at =
            std::min<std::size_t>(error.byte > 0 ? error.byte - 1 : 0, asset.text.size());
        const long line =
            1 + std::count(asset.text.begin(), asset.text.begin() + static_cast<long>(at), '\n');
        throw TemplateError(asset.path, "",
                            "valid JSON (syntax error at line " + std::to_string(line) + ")");
    }
}

// Turns a node into plain JSON without "template" or "overrides" keys. Resolve and Nested call
// each other, so templates inside templates are expanded from the innermost outwards, and outer
// changes are laid over inner ones.
class Resolver {
public:
    // The node with nested templates expanded, every node and component marked with its origin.
    Json Resolve(const Json& node, const std::string& file, const std::string& path) {
        CheckNode(node, file, path);
        Json result;
        if (node.contains("template")) {
            result = Nested(node, file, path);
        } else {
            result = node;
            result.erase("children");
            result.erase("overrides");
            Mark(result, file, path);
            result["children"] = Json::array();
            AppendChildren(result, node, file, path);
        }
        return result;
    }

    // What every node of a file must be; a node without "template" is then built as it stands.
    static void CheckNode(const Json& node, const std::string& file, const std::string& path) {
        Expect(node.is_object(), file, path, "an object describing a game object");
        CheckKeys(node, kNodeKeys, file, path, "a game object");
        if (node.contains("template")) return;
        Expect(!node.contains("overrides"), file, path + "/overrides",
               "overrides only beside \"template\"");
        if (node.contains("children"))
            Expect(node["children"].is_array(), file, path + "/children", "a list of game objects");
    }

private:
    Json Nested(const Json& node, const std::string& file, const std::string& path) {
        const Json& name = node["template"];
        Expect(name.is_string(), file, path + "/template", "a template path");
        const std::string templatePath = name.get<std::string>();
        const TextAsset* asset = nullptr;
        try {
            asset = Resources::Load(templatePath);
        } catch (const std::invalid_argument& error) {
            // The path rules throw invalid_argument without knowing the template, so it is wrapped
            // here to name the file and place that hold the bad path.
            throw TemplateError(file, path + "/template",
                                std::string("a safe asset path: ") + error.what());
        }
        Expect(asset != nullptr, file, path + "/template",
               "an existing template, no file for \"" + templatePath + "\"");
        // m_Open holds the files on the current chain of nesting, by the asset's stored path, so
        // "Templates/B" and "Templates/B.json" count as one. If B nests C and C nests B, the set
        // gains B, then C, and the second B fails instead of recursing forever.
        if (!m_Open.insert(asset->path).second)
            throw TemplateError(file, path + "/template",
                                "a template that does not include itself (" + asset->path + ")");
        Json base = Resolve(Parse(*asset), asset->path, "");
        // An unnamed template root takes the file's stem, Door for Templates/Door.json, so
        // override paths can reach it by name.
        if (!base.contains("name")) base["name"] = Stem(asset->path);
        // Removed once expanded, so the same template may stand twice side by side; only nesting
        // within itself is refused.
        m_Open.erase(asset->path);
        // The node's own changes and children come first, then the overrides, so an override path
        // may also lead to a child added right here.
        Override(base, node, file, path);
        AppendChildren(base, node, file, path);
        if (node.contains("overrides")) {
            const Json& overrides = node["overrides"];
            Expect(overrides.is_object(), file, path + "/overrides",
                   "an object of relative path -> changes");
            // The JSON library keeps object keys sorted, so "Arm" is applied before "Arm/Hand",
            // and each path is looked up in the tree as earlier changes left it. If the change at
            // "Arm" renames that object, paths handled after it must use the new name.
            for (const auto& [target, change] : overrides.items()) {
                const std::string at = path + "/overrides/" + target;
                Expect(change.is_object(), file, at, "an object of changes");
                CheckKeys(change,
                          {"name", "active", "layer", "tag", "transform", "components", "children"},
                          file, at, "an override");
                Json* descendant = Descend(base, target);
                Expect(descendant != nullptr, file, at,
                       "a path to an object of the template, none at \"" + target + "\"");
                Override(*descendant, change, file, at);
                AppendChildren(*descendant, change, file, at);
            }
        }
        return base;
    }

    void AppendChildren(Json& into, const Json& node, const std::string& file,
                        const std::string& path) {
        if (!node.contains("children")) return;
        const Json& children = node["children"];
        Expect(children.is_array(), file, path + "/children", "a list of game objects");
        // The index in the path is the position in this node's own list, not in the merged one, so
        // messages point at the file as written.
        for (std::size_t i = 0; i < children.size(); ++i)
            into["children"].push_back(
                Resolve(children[i], file, path + "/children/" + std::to_string(i)));
    }

    // The keys given beside a nested template replace its root's; transform keys one by one;
    // components merge into the first of the same type, else are added.
    void Override(Json& base, const Json& change, const std::string& file,
                  const std::string& path) {
        // Copied without a check of their kind; Build checks them when it makes the object.
        for (const char* key : {"name", "active", "layer", "tag"})
            if (change.contains(key)) base[key] = change[key];
        if (change.contains("transform")) {
            const Json& t = change["transform"];
            Expect(t.is_object(), file, path + "/transform",
                   "an object with position, rotation, scale");
            if (!base.contains("transform")) base["transform"] = Json::object();
            // Keys not mentioned survive: a base with position and scale, changed by {"scale": 2},
            // keeps its position.
            for (const auto& [key, value] : t.items()) base["transform"][key] = value;
            // The marks move with the change, so an error in the merged transform is reported at
            // the place that changed it last.
            base["transform"][kFile] = file;
            base["transform"][kPath] = path + "/transform";
        }
        if (change.contains("components")) {
            const Json& components = change["components"];
            Expect(components.is_array(), file, path + "/components", "a list of components");
            if (!base.contains("components")) base["components"] = Json::array();
            for (std::size_t i = 0; i < components.size(); ++i) {
                const std::string at = path + "/components/" + std::to_string(i);
                const Json& c = components[i];
                Expect(c.is_object() && c.contains("type") && c["type"].is_string(), file, at,
                       "a component {\"type\": name, \"fields\": {...}}");
                Json* same = nullptr;
                // The search includes components added by earlier turns of the outer loop, so two
                // entries of one type that the base lacks end up as one component.
                for (auto& existing : base["components"])
                    if (existing.value("type", "") == c["type"].get<std::string>()) {
                        same = &existing;
                        break;
                    }
                if (same == nullptr) {
                    Json added = c;
                    added[kFile] = file;
                    added[kPath] = at;
                    base["components"].push_back(added);
                    continue;
                }
                if (c.contains("enabled")) (*same)["enabled"] = c["enabled"];
                if (c.contains("fields")) {
                    Expect(c["fields"].is_object(), file, at + "/fields", "an object of fields");
                    if (!same->contains("fields")) (*same)["fields"] = Json::object();
                    // Each field is replaced whole: a list given here takes the place of the
                    // base's list, and nothing is appended.
                    for (const auto& [key, value] : c["fields"].items())
                        (*same)["fields"][key] = value;
                }
                (*same)[kFile] = file;
                (*same)[kPath] = at;
            }
        }
    }

    // Follows child names down from node: "Arm/Hand" takes the first child named Arm, then its
    // first child named Hand. Empty parts are skipped, so "" is the node itself. A child without a
    // "name" key cannot be reached, since its fallback name is given only when it is built. Null
    // means that some part matched no child.
    static Json* Descend(Json& node, const std::string& path) {
        Json* current = &node;
        std::size_t start = 0;
        while (start <= path.size()) {
            const std::size_t slash = std::min(path.find('/', start), path.size());
            const std::string part = path.substr(start, slash - start);
            start = slash + 1;
            if (part.empty()) continue;
            Json* next = nullptr;
            for (auto& child : (*current)["children"])
                if (child.value("name", "") == part) {
                    next = &child;
                    break;
                }
            if (next == nullptr) return nullptr;
            current = next;
        }
        return current;
    }

    // Transform and components get marks of their own besides the node's, because an override from
    // another file may later replace theirs alone.
    static void Mark(Json& node, const std::string& file, const std::string& path) {
        node[kFile] = file;
        node[kPath] = path;
        if (node.contains("transform") && node["transform"].is_object()) {
            node["transform"][kFile] = file;
            node["transform"][kPath] = path + "/transform";
        }
        if (node.contains("components") && node["components"].is_array()) {
            auto& components = node["components"];
            for (std::size_t i = 0; i < components.size(); ++i) {
                // Left for AddComponent to refuse; indexing it by key here would throw the
                // library's own error, without file and path.
                if (!components[i].is_object()) continue;
                components[i][kFile] = file;
                components[i][kPath] = path + "/components/" + std::to_string(i);
            }
        }
    }

    static void CheckKeys(const Json& node, const std::vector<std::string>& allowed,
                          const std::string& file, const std::string& path,
                          const std::string& what) {
        for (const auto& [key, value] : node.items()) {
            if (key == kFile || key == kPath) continue;
            if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
                throw TemplateError(
                    file, path + "/" + key,
                    "a key of " + what + " (" + Join(allowed) + "), got \"" + key + "\"");
        }
    }

public:
    static void Expect(bool ok, const std::string& file, const std::string& path,
                       const std::string& expected) {
        if (!ok) throw TemplateError(file, path, expected);
    }
    static void Keys(const Json& node, const std::vector<std::string>& allowed,
                     const std::string& file, const std::string& path, const std::string& what) {
        CheckKeys(node, allowed, file, path, what);
    }

private:
    std::unordered_set<std::string> m_Open;
};

std::string FileOf(const Json& node) { return node.value(kFile, std::string()); }
std::string PathOf(const Json& node) { return node.value(kPath, std::string()); }

Vector3 ReadVector(const Json& value, const std::string& file, const std::string& path,
                   bool allowNumber) {
    // One number stands for all three axes: 2 gives (2, 2, 2). Only scale passes allowNumber.
    if (allowNumber && value.is_number()) {
        const float f = value.get<float>();
        return {f, f, f};
    }
    const bool ok =
        value.is_array() && value.size() == 3 &&
        std::all_of(value.begin(), value.end(), [](const Json& n) { return n.is_number(); });
    Resolver::Expect(ok, file, path, allowNumber ? "[x, y, z] or one number" : "[x, y, z]");
    return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
}

}  // namespace

// Creates the objects for one Build call, parents before children. BuildNode takes nodes as the
// file has them, BuildMerged takes nodes that Resolver has expanded, and both end in Build.
// FieldReader names this class a friend, which lets AddComponent use its private constructor and
// m_Read.
class TemplateNodeBuilder {
public:
    explicit TemplateNodeBuilder(TemplateBuilder& builder) : m_Builder(builder) {}

    // Where a node's keys came from. Nodes of a nested template's merged tree carry their own
    // marks; the nodes of the file being built are read in place (copying and marking a whole
    // salon's tree cost more than building it).
    struct Origin {
        const std::string& file;
        const std::string& path;
    };

    // Builds a node of the file: a plain node as it stands, a nested template once expanded.
    GameObject* BuildNode(const Json& node, Transform* parent, Scene& scene,
                          const std::string& fallbackName, const Origin& origin) {
        Resolver::CheckNode(node, origin.file, origin.path);
        if (!node.contains("template")) return Build(node, parent, scene, fallbackName, origin);
        // merged must stay alive until the whole branch is built, because Build and the field
        // readers point into it.
        const Json merged = m_Resolver.Resolve(node, origin.file, origin.path);
        return BuildMerged(merged, parent, scene, fallbackName);
    }

    // The first object built: what must go again when building fails half-way.
    GameObject* Root() const { return m_Root; }

private:
    GameObject* BuildMerged(const Json& node, Transform* parent, Scene& scene,
                            const std::string& fallbackName) {
        const std::string file = FileOf(node), path = PathOf(node);
        return Build(node, parent, scene, fallbackName, Origin{file, path});
    }

    GameObject* Build(const Json& node, Transform* parent, Scene& scene,
                      const std::string& fallbackName, const Origin& origin) {
        const bool merged = node.contains(kFile);
        const std::string& file = origin.file;
        const std::string& path = origin.path;
        std::string name = fallbackName;
        if (node.contains("name")) {
            Resolver::Expect(node["name"].is_string(), file, path + "/name", "a text");
            name = node["name"].get<std::string>();
        }
        GameObject* object =
            parent ? GameObject::Create(name, parent) : GameObject::Create(name, scene);
        // Noted right after creation, before anything below can throw, so that
        // TemplateBuilder::Build can destroy what was made.
        if (m_Root == nullptr) m_Root = object;
        if (parent == nullptr) object->Hold(true);
        if (node.contains("active")) {
            Resolver::Expect(node["active"].is_boolean(), file, path + "/active", "true or false");
            object->SetActive(node["active"].get<bool>());
        }
        if (node.contains("layer")) object->Layer(Layer(node["layer"], file, path + "/layer"));
        if (node.contains("tag")) {
            Resolver::Expect(node["tag"].is_string(), file, path + "/tag", "a text");
            object->Tag(node["tag"].get<std::string>());
        }
        if (node.contains("transform")) {
            const Json& t = node["transform"];
            // A merged transform may come from another file than its node, so its own marks are
            // used when it has them.
            if (t.is_object() && t.contains(kFile)) {
                ReadTransform(t, *object->GetTransform(), FileOf(t), PathOf(t));
            } else {
                ReadTransform(t, *object->GetTransform(), file, path + "/transform");
            }
        }
        if (node.contains("components")) {
            const Json& components = node["components"];
            Resolver::Expect(components.is_array(), file, path + "/components",
                             "a list of components");
            for (std::size_t i = 0; i < components.size(); ++i)
                AddComponent(components[i], *object, file,
                             path + "/components/" + std::to_string(i));
        }
        if (node.contains("children")) {
            const Json& children = node["children"];
            for (std::size_t i = 0; i < children.size(); ++i) {
                // Children of an expanded node are expanded already and carry their own file and
                // path, which may differ from the parent's. Children of a node read in place may
                // still name a template, so they go through BuildNode.
                if (merged) {
                    BuildMerged(children[i], object->GetTransform(), scene, "GameObject");
                } else {
                    const std::string childPath = path + "/children/" + std::to_string(i);
                    BuildNode(children[i], object->GetTransform(), scene, "GameObject",
                              Origin{file, childPath});
                }
            }
        }
        return object;
    }

private:
    static int Layer(const Json& value, const std::string& file, const std::string& path) {
        if (value.is_number_integer()) {
            const int layer = value.get<int>();
            Resolver::Expect(layer >= 0 && layer < 32, file, path, "a layer from 0 to 31");
            return layer;
        }
        Resolver::Expect(value.is_string(), file, path, "a layer name or number");
        const int layer = LayerMask::NameToLayer(value.get<std::string>());
        Resolver::Expect(layer >= 0, file, path,
                         "a known layer name, got \"" + value.get<std::string>() + "\"");
        return layer;
    }

    static void ReadTransform(const Json& t, Transform& transform, const std::string& file,
                              const std::string& path) {
        Resolver::Expect(t.is_object(), file, path, "an object with position, rotation, scale");
        Resolver::Keys(t, kTransformKeys, file, path, "a transform");
        if (t.contains("position"))
            transform.LocalPosition(ReadVector(t["position"], file, path + "/position", false));
        if (t.contains("rotation"))
            transform.LocalEulerAngles(ReadVector(t["rotation"], file, path + "/rotation", false));
        if (t.contains("scale"))
            transform.LocalScale(ReadVector(t["scale"], file, path + "/scale", true));
    }

    // `at` is where the component stands in the node's file; a merged component names its own.
    void AddComponent(const Json& c, GameObject& object, const std::string& nodeFile,
                      const std::string& at) {
        const std::string file = c.is_object() && c.contains(kFile) ? FileOf(c) : nodeFile;
        const std::string path = c.is_object() && c.contains(kPath) ? PathOf(c) : at;
        Resolver::Expect(c.is_object() && c.contains("type") && c["type"].is_string(), file, path,
                         "a component {\"type\": name, \"fields\": {...}}");
        Resolver::Keys(c, kComponentKeys, file, path, "a component");
        const std::string type = c["type"].get<std::string>();
        const TypeRegistry::TypeInfo* info = TypeRegistry::Find(type);
        Resolver::Expect(info != nullptr && info->addComponent, file, path + "/type",
                         "a registered component type, got \"" + type + "\"");
        // The component is on the object before "enabled" and "fields" are checked; if those
        // checks throw, it goes when TemplateBuilder::Build destroys the root.
        Component* component = info->addComponent(object);
        if (c.contains("enabled")) {
            Resolver::Expect(c["enabled"].is_boolean(), file, path + "/enabled", "true or false");
            // "enabled" is refused on a component that is not a Behaviour, even when its value is
            // true.
            auto* behaviour = dynamic_cast<Behaviour*>(component);
            Resolver::Expect(behaviour != nullptr, file, path + "/enabled",
                             "no \"enabled\" on a component that is not a behaviour");
            behaviour->Enabled(c["enabled"].get<bool>());
        }
        if (!c.contains("fields")) return;
        const Json& fields = c["fields"];
        Resolver::Expect(fields.is_object(), file, path + "/fields", "an object of fields");
        if (fields.empty()) return;
        const TemplateFields::Reader* reader = TemplateFields::Find(type);
        Resolver::Expect(reader != nullptr, file, path + "/fields",
                         "no fields: " + type + " has no field reader");
        FieldReader fieldReader(file, &fields, path + "/fields", object, m_Builder);
        (*reader)(fieldReader, *component);
        // Must follow the reader call, which fills m_Read with the names it asked for. With a
        // reader that asks for "speed", the key "sped" is not among them, and the error lists
        // speed as a known field.
        for (const auto& [key, value] : fields.items()) {
            if (std::find(fieldReader.m_Read.begin(), fieldReader.m_Read.end(), key) ==
                fieldReader.m_Read.end())
                throw TemplateError(file, path + "/fields/" + key,
                                    "a field of " + type + " (" + Join(fieldReader.m_Read) +
                                        "), got \"" + key + "\"");
        }
    }

    TemplateBuilder& m_Builder;
    Resolver m_Resolver;
    GameObject* m_Root = nullptr;
};

// Resolving references may call Resources::LoadTemplate and so come back here for another
// template; each call has its own builder and its own list of references, so the two do not mix.
GameObject* TemplateBuilder::Build(const TextAsset& asset, Scene& scene,
                                   const std::function<void(GameObject*)>& onRoot) {
    const Json tree = Parse(asset);
    TemplateBuilder builder;
    TemplateNodeBuilder nodes(builder);
    const std::string root = "";
    try {
        GameObject* built = nodes.BuildNode(tree, nullptr, scene, Stem(asset.path),
                                            TemplateNodeBuilder::Origin{asset.path, root});
        // The caller can register the root now, so templates that refer to each other find the
        // first one instead of building it again and again.
        onRoot(built);
        builder.ResolveReferences(*built);
        return built;
    } catch (...) {
        if (nodes.Root() != nullptr) Object::DestroyImmediate(nodes.Root());
        throw;
    }
}

// A reference can point to an object that stands later in the file, since all are built by now.
// Paths start at the object that owns the field. From Handle, a child of Door, "../Lock" goes up
// to Door and looks for Lock there; "" makes one turn with an empty part and stays on Handle.
void TemplateBuilder::ResolveReferences(GameObject& root) {
    for (const Reference& r : m_References) {
        GameObject* target = nullptr;
        if (r.isTemplate) {
            // A TemplateError from the other template already names its place and passes through;
            // other errors, such as a missing file, are wrapped so that they name this reference.
            try {
                target = Resources::LoadTemplate(r.target);
            } catch (const TemplateError&) { throw; } catch (const std::exception& error) {
                throw TemplateError(r.file, r.jsonPath,
                                    "an existing template: " + std::string(error.what()));
            }
        } else {
            Transform* at = r.from->GetTransform();
            std::size_t start = 0;
            const std::string& p = r.target;
            while (at != nullptr && start <= p.size()) {
                const std::size_t slash = std::min(p.find('/', start), p.size());
                const std::string part = p.substr(start, slash - start);
                start = slash + 1;
                if (part.empty() || part == ".") continue;
                if (part == "..") {
                    // Going up from the template's root yields null, so ".." cannot lead out to
                    // other objects of the scene.
                    at = at == root.GetTransform() ? nullptr : at->Parent();
                } else {
                    at = at->Find(part);
                }
            }
            if (at == nullptr)
                throw TemplateError(
                    r.file, r.jsonPath,
                    "a path to an object of the template, none at \"" + r.target + "\"");
            target = at->GetGameObject();
        }
        // A GameObject field takes the target itself; a component field takes the first matching
        // component on it, or null when there is none.
        Object* picked = r.pick(*target);
        if (picked == nullptr)
            throw TemplateError(r.file, r.jsonPath,
                                "an object with a " + r.type + " at \"" + r.target + "\"");
        // Writes through the address taken when the field was read; the static_cast in the
        // callback relies on pick having matched the type.
        r.assign(picked);
    }
}

}  // namespace engine
