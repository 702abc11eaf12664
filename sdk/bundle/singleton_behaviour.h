#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "framework/core/base/type.h"

namespace Kivrano {

// A behaviour of which the game keeps one: the known instance, else the first one in the
// loaded scenes, else a new object named after the type carrying a new one.
template <class T>
class SingletonBehaviour : public engine::Behaviour {
public:
    static T* Instance() {
        if (s_Instance != nullptr) return s_Instance;
        for (engine::Scene* scene : engine::Scene::Loaded()) {
            for (engine::GameObject* root : scene->GetRootGameObjects()) {
                if (T* found = root->GetComponentInChildren<T>(true)) return Remember(found);
            }
        }
        const std::string name(Loomkit::Type::Of<T>().Name());
        return Remember(engine::GameObject::Create(name)->AddComponent<T>());
    }
    static bool HasInstance() { return s_Instance != nullptr; }

    ~SingletonBehaviour() override { Forget(); }

    void Awake() override {
        if (s_Instance == nullptr) Remember(static_cast<T*>(this));
    }
    void OnDestroy() override { Forget(); }

protected:
    SingletonBehaviour() = default;

private:
    static T* Remember(T* instance) {
        s_Self = instance;
        return s_Instance = instance;
    }
    void Forget() {
        if (s_Self != this) return;
        s_Self = nullptr;
        s_Instance = nullptr;
    }

    static inline T* s_Instance = nullptr;
    // The same object seen as this base, for the destructor, where T is already gone.
    static inline SingletonBehaviour* s_Self = nullptr;
};

}  // namespace Kivrano
