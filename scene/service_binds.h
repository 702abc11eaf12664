#pragma once

#include <string>

#include "framework/runtime/entity/bind_mon_behaviour.h"

namespace engine {
class FieldReader;
class GameObject;
class Transform;
}  // namespace engine

class RandomPointComponent;
class TriggerComponent;

// The scene references of the salon's service points and small parts, set in the world
// templates. Each reader takes the fields of its holder from a template.

// A money pile: layers of lineCount rows (along z) by lieCount columns (along x).
class MoneyKuangBind final : public LoomkitRuntime::BindMonBehaviour {
public:
    int lineCount = 4;
    int lieCount = 3;
    static void ReadFields(engine::FieldReader& reader, MoneyKuangBind& bind);
};

// The size of one money item.
class MoneyBind final : public LoomkitRuntime::BindMonBehaviour {
public:
    float width = 2.f;
    float length = 1.f;
    float height = 0.4f;
    static void ReadFields(engine::FieldReader& reader, MoneyBind& bind);
};

// A floor spot with its ring: the unlock, level and hire points.
class ProgressUIBind final : public LoomkitRuntime::BindMonBehaviour {
public:
    // The spot and its ring, shown or hidden as a whole.
    engine::GameObject* UI = nullptr;
    // The label: money or video icon.
    engine::GameObject* content = nullptr;
    // The ring's fill, 0..1.
    engine::Transform* progress = nullptr;
    static void ReadFields(engine::FieldReader& reader, ProgressUIBind& bind);
};

// The hair a cut leaves on the floor.
class RubbishWorkBind final : public LoomkitRuntime::BindMonBehaviour {
public:
    TriggerComponent* TouchWork = nullptr;
    engine::GameObject* HairRubbish = nullptr;
    engine::Transform* WorkPos = nullptr;
    engine::GameObject* WorkUI = nullptr;
    engine::Transform* WorkProgress = nullptr;
    engine::GameObject* WorkingEffect = nullptr;
    static void ReadFields(engine::FieldReader& reader, RubbishWorkBind& bind);
};

// The shampoo shelf.
class SharmpooProvideBind final : public LoomkitRuntime::BindMonBehaviour {
public:
    // Where a taken bottle is created.
    engine::Transform* SharmpooSpawn = nullptr;
    static void ReadFields(engine::FieldReader& reader, SharmpooProvideBind& bind);
};

// The trash can.
class TrashCanBind final : public LoomkitRuntime::BindMonBehaviour {
public:
    // Where a thrown bottle flies to.
    engine::Transform* RubbishEnd = nullptr;
    engine::GameObject* ShowEffet = nullptr;
    static void ReadFields(engine::FieldReader& reader, TrashCanBind& bind);
};

// The robot dock.
class RobotEntityBind final : public LoomkitRuntime::BindMonBehaviour {
public:
    engine::Transform* Stand = nullptr;
    engine::Transform* MoveChild = nullptr;
    static void ReadFields(engine::FieldReader& reader, RobotEntityBind& bind);
};

// The quarrel spot: its bar with the fill and the face (an image), and the faces shown while
// nobody settles the quarrel and while the player settles it (sprites under the assets).
class QuarrelChildBind final : public LoomkitRuntime::BindMonBehaviour {
public:
    engine::GameObject* WorkUI = nullptr;
    engine::Transform* WorkProgress = nullptr;
    engine::GameObject* FaceImage = nullptr;
    std::string sp_waitWork = "Sprites/face_angry";
    std::string sp_working = "Sprites/face_wait";
    static void ReadFields(engine::FieldReader& reader, QuarrelChildBind& bind);
};
