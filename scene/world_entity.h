#pragma once

#include <any>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/object_ref.h"
#include "framework/core/base/type.h"
#include "framework/runtime/components/component_ref.h"
#include "framework/runtime/components/log.h"
#include "framework/runtime/entity/entiy_logic_bind_behaviour.h"
#include "scene/area_entity_child.h"
#include "scene/cashier_desk_entity_child.h"
#include "scene/cut_hair_entity_child.h"
#include "scene/door_entity_child.h"
#include "scene/hr_room_entity_child.h"
#include "scene/mask_entity_child.h"
#include "scene/quarrel_child.h"
#include "scene/sharmpoo_provide_child.h"
#include "scene/trash_can_child.h"
#include "scene/vip_cut_hair_entity_child.h"
#include "scene/wash_hair_entity_child.h"
#include "scene/world_bind.h"
#include "world/i_guide_set_interface.h"

class GameEventInfo;
namespace Loomkit {
class Variable;
}
namespace LoomkitRuntime {
class EntityComponent;
}
class LineUpChild;
class MoneyKuangChild;
class RobotEntityChild;
class WorldData;
class WorldInfo;

// The salon of the world being played. On show it hangs a child view on every station and
// service point of the template, builds the washing and mask queues, lays out the starting
// money, wires the guide and spawns the player. Characters ask it for free stations and for
// its queues. User data: a WorldData, returned to the pool when the world hides.
class WorldEntity final : public LoomkitRuntime::EntiyLogicBindBehaviour<WorldBind>,
                          public IGuideSetInterface {
public:
    // The registered logic and the entity name of the player's character.
    static constexpr const char* ClientCharacterLogicName = "ClientCharacterEntity";
    // The starting money is laid out in this many items.
    static constexpr double InitialCapitalItems = 400;

    WorldData* Data = nullptr;
    LineUpChild* WashHairLineUp = nullptr;
    LineUpChild* MaskLineUp = nullptr;
    engine::ObjectRef<LoomkitRuntime::EntityLogic> ClientCharacterEntity;
    // The starting money pile, while the world has one.
    MoneyKuangChild* InitMoneyChild = nullptr;

    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    // A world still shown when the game ends returns its views and its data here.
    void OnDestroy() override;

    // The world record shown, nullptr when none.
    WorldInfo* World() const { return m_World; }

    // A station or service point of kind T for a character that needs one (see the table in
    // the body); nullptr, with an error logged, for a kind it does not hand out.
    template <class T>
    T* GetLeiSureModule() const;

    // A station of kind T by its template ID.
    template <class T>
    T* GetStationByID(int id) const {
        return GetEntityChild<T>(
            [id](T* child) { return child->Bind() != nullptr && child->Bind()->ID == id; });
    }

    // Where the player starts: inside the closed door while the door's unlock guide event has
    // not finished, else the point used once the salon is open.
    engine::Transform* ClientStartPoint() const;

    // Shows the staff at work after an HR upgrade.
    void OnValueChange_WorkSpeedLevel(int level);

    void InitGuide();
    bool CanStartGuide(GameEventInfo* gameEvent) override;
    bool CanShowGuideWorldUI(GameEventInfo* gameEvent) override;
    bool CanShowGuideTip(GameEventInfo* gameEvent) override;
    engine::Vector3 GetGuideUIPosition(GameEventInfo* gameEvent, bool isWalk) override;
    float GetCameraMoveNode(GameEventInfo* gameEvent, engine::Transform*& follow) override;
    bool CanFinishGuide(GameEventInfo* gameEvent) override;

private:
    void ReleaseData();
    void RegisterHRLevels();
    void InitLineUp();
    void InitialCapital();
    void InitModule();
    void InitClientCharater();

    template <class TChild, class TBind>
    void AddStations(const char* nodeFormat);
    template <class TChild, class TBind>
    void AddSingle(const std::any& userData, bool includeInactive = true);
    // The record on the world's data node named by the format and the ID, nullptr when none.
    Loomkit::Variable* RecordOf(const char* nodeFormat, int id) const;

    void AttachGameEvent(GameEventInfo* gameEvent);
    void AttachToWorld(GameEventInfo* gameEvent);
    template <class TChild>
    void AttachUnlock(GameEventInfo* gameEvent);
    template <class TChild>
    void AttachLevelUp(GameEventInfo* gameEvent);
    template <class TChild>
    void AttachOther(GameEventInfo* gameEvent, bool showGuideEntity);
    template <class TChild>
    std::vector<TChild*> ListedStations(const GameEventInfo* gameEvent) const;
    int FirstListedID(const GameEventInfo* gameEvent) const;
    bool IsWorldGuideEvent(const GameEventInfo* gameEvent) const;

    WorldInfo* m_World = nullptr;
    LoomkitRuntime::ComponentRef<LoomkitRuntime::EntityComponent> m_Entities;
};

template <class T>
T* WorldEntity::GetLeiSureModule() const {
    if constexpr (std::is_same_v<T, WashHairEntityChild> || std::is_same_v<T, CutHairEntityChild> ||
                  std::is_same_v<T, MaskEntityChild>) {
        return GetEntityChild<T>([](T* child) {
            return child->WorkType().Value() == ConstClassValue::ModuleWorkType::Leisure;
        });
    } else if constexpr (std::is_same_v<T, CashierDeskEntityChild> ||
                         std::is_same_v<T, SharmpooProvideChild> ||
                         std::is_same_v<T, TrashCanChild> || std::is_same_v<T, DoorEntityChild> ||
                         std::is_same_v<T, VipCutHairEntityChild> ||
                         std::is_same_v<T, QuarrelChild>) {
        return GetEntityChild<T>();
    } else {
        LoomkitRuntime::Log::Error("typeName:" + std::string(Loomkit::Type::Of<T>().Name()) +
                                   " is not deal");
        return nullptr;
    }
}
