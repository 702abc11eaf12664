#pragma once

#include <any>

#include "framework/core/data/bindable_property.h"
#include "scene/rubbish_work_child.h"
#include "world/const_class_value.h"

class ICreateRubbishInterface;

// What the cutting stations and the VIP room share about the hair their cuts leave: the
// rubbish point on the bind's RubbishWork and the blocked state until it is cleared.
class RubbishStation {
public:
    using WorkTypeProperty = Loomkit::BindableProperty<ConstClassValue::ModuleWorkType>;

    // Adds the station's rubbish point (nullptr without a RubbishWork in the template).
    template <class TStation>
    static RubbishWorkChild* AddRubbishPoint(TStation& station) {
        if (station.Bind() == nullptr || station.Bind()->RubbishWork == nullptr) return nullptr;
        return station.template AddChildEntity<RubbishWorkChild>(
            station.Bind()->RubbishWork->GetTransform(),
            std::any(static_cast<ICreateRubbishInterface*>(&station)));
    }
    // The customer got up and left hair: the point waits for a worker and the station is
    // blocked until ClearRubbishOver. False without a rubbish point.
    static bool LeaveHair(RubbishWorkChild* rubbish, WorkTypeProperty& workType) {
        if (rubbish == nullptr) return false;
        rubbish->AddRublish();
        workType.Value(ConstClassValue::ModuleWorkType::CanNotWork);
        return true;
    }
};
