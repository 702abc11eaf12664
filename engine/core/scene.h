#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// Owns game objects and keeps the ordered list of its root objects. The first scene made
// becomes the active one, where new objects go. Destroying a scene destroys its objects at
// once, roots in order, each running OnDisable and OnDestroy.
class Scene {
public:
    // A scene of kind Assets holds templates: it is never active and not among the loaded
    // scenes, so nothing in it is found by name or updated.
    enum class Kind { Normal, Assets };
    explicit Scene(std::string name, Kind kind = Kind::Normal);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return m_Name; }
    int RootCount() const { return static_cast<int>(m_Roots.size()); }
    std::vector<GameObject*> GetRootGameObjects() const;
    const std::vector<Transform*>& Roots() const { return m_Roots; }
    std::size_t ObjectCount() const { return m_Objects.size(); }
    // Destroys every object now, roots in order; called from a root's OnDestroy, it leaves
    // that root to the destruction already under way.
    void Clear();

    static Scene* Active();
    static void SetActive(Scene* scene);
    static const std::vector<Scene*>& Loaded();

private:
    friend class GameObject;
    friend class Transform;
    friend class ObjectDestroyer;

    void Adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Release(GameObject* object);

    std::string m_Name;
    Kind m_Kind;
    std::vector<std::unique_ptr<GameObject>> m_Objects;
    std::vector<Transform*> m_Roots;
};

}  // namespace engine
