#pragma once

#include "characters/custom/custom_entity.h"
#include "characters/states/subscriber_state_base.h"
#include "framework/core/fsm/operator_variable.h"
#include "framework/core/fsm/var_boolean.h"
#include "framework/core/fsm/var_int32.h"
#include "framework/runtime/entity/entity_child_view.h"
#include "world/const_class_value.h"

class CashierDeskEntityChild;
class ICutHairInterface;
class QuarrelChild;
class LineUpChild;

namespace Customer {

// Base of every customer state: the machine, mover and animator of the state base, the world
// entity, and the customer's working memory on the machine's blackboard.
class SubscriberBase : public CharacterStates::SubscriberStateBase<CustomEntity> {
public:
    using PlaceVariable = Loomkit::OperatorVariable<LoomkitRuntime::EntityChildView*>;
    using LineVariable = Loomkit::OperatorVariable<LineUpChild*>;

    // A seated customer getting up steps back to its standing spot this fast.
    static constexpr float StepBackTime = 0.2f;

    void Clear() override;
    // A queue of that kind changed its places; the queue states read their place again.
    virtual void OnLineupChange(ConstClassValue::LineUpType /*type*/) {}

protected:
    void OnInit(IFsm* machine) override;
    void OnEnter(IFsm* machine) override;

    CustomEntity* Owner() const { return fsm->Owner(); }
    WorldEntity* World() const { return world; }

    // "PlayModule": the station, desk or quarrel spot reserved or used now.
    LoomkitRuntime::EntityChildView* PlayModule() const;
    // The reserved place as a station serving the customer, nullptr when it is none.
    ICutHairInterface* PlayStation() const;
    void SetPlayModule(LoomkitRuntime::EntityChildView* place);
    // The reserved place as the cashier desk, nullptr when it is another.
    CashierDeskEntityChild* CashierDesk() const;
    // Tells the cashier desk the customer stands at its till.
    void ArriveAtDesk();
    // "CustomerLineType": the queue the customer stands in.
    LineUpChild* LineType() const;
    void SetLineType(LineUpChild* queue);
    // "LineUpIndex": the place in that queue, -1 when not set.
    int LineIndex() const;
    bool HasLineIndex() const;
    void SetLineIndex(int index);
    // "WorkFinish": the place holding the customer finished its work.
    bool WorkFinished() const;
    void Remove(const char* name) { fsm->RemoveData(name); }

    // Joins queue at the back and remembers it and the place.
    void JoinLine(LineUpChild* queue);
    // Reserves a station for the customer and keeps it as "PlayModule".
    void Reserve(LoomkitRuntime::EntityChildView* station);
    // The queue's kind, None without a queue.
    static ConstClassValue::LineUpType KindOf(const LineUpChild* queue);
    static ConstClassValue::ModuleWorkType QuarrelWorkType(const QuarrelChild& spot);

    WorldEntity* world = nullptr;
};

}  // namespace Customer
