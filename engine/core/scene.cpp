#include "engine/core/scene.h"

#include "engine/core/game_object.h"

#include <algorithm>

namespace engine {
namespace {

struct Scenes {
    std::vector<Scene*> loaded;
    Scene* active = nullptr;
};

Scenes& TheScenes() {
    static Scenes scenes;
    return scenes;
}

}  // namespace

Scene::Scene(std::string name, Kind kind) : m_Name(std::move(name)), m_Kind(kind) {
    m_Objects.reserve(256);
    if (m_Kind == Kind::Assets) return;
    Scenes& s = TheScenes();
    s.loaded.push_back(this);
    if (s.active == nullptr) s.active = this;
}

Scene::~Scene() {
    Clear();
    if (m_Kind == Kind::Assets) return;
    Scenes& s = TheScenes();
    s.loaded.erase(std::find(s.loaded.begin(), s.loaded.end(), this));
    if (s.active == this) s.active = s.loaded.empty() ? nullptr : s.loaded.front();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(m_Roots.size());
    for (Transform* t : m_Roots) roots.push_back(t->GetGameObject());
    return roots;
}

// Each pass destroys the roots present at its start, by id since one root's OnDestroy may
// destroy another; roots made meanwhile go in the next pass. A pass that destroys none ends
// it: the roots left are being destroyed further up the stack (Clear from their OnDestroy).
void Scene::Clear() {
    std::vector<int> ids;
    for (;;) {
        ids.clear();
        for (Transform* root : m_Roots) ids.push_back(root->GetGameObject()->GetInstanceID());
        std::size_t destroyed = 0;
        for (int id : ids) {
            Object::DestroyImmediate(Object::FindById(id));
            if (Object::FindById(id) == nullptr) ++destroyed;
        }
        if (destroyed == 0 || m_Roots.empty()) return;
    }
}

Scene* Scene::Active() { return TheScenes().active; }

void Scene::SetActive(Scene* scene) { TheScenes().active = scene; }

const std::vector<Scene*>& Scene::Loaded() { return TheScenes().loaded; }

void Scene::Adopt(std::unique_ptr<GameObject> object) {
    object->m_Scene = this;
    object->m_SceneSlot = m_Objects.size();
    m_Objects.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
    const std::size_t slot = object->m_SceneSlot;
    std::unique_ptr<GameObject> owned = std::move(m_Objects[slot]);
    if (slot + 1 != m_Objects.size()) {
        m_Objects[slot] = std::move(m_Objects.back());
        m_Objects[slot]->m_SceneSlot = slot;
    }
    m_Objects.pop_back();
    object->m_Scene = nullptr;
    return owned;
}

}  // namespace engine
