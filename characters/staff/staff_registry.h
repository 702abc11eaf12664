#pragma once

#include <vector>

#include "scene/world_scene_hooks.h"

class HireCharacterEntity;

// The shown employees, in show order; what the salon scene asks of the staff.
class StaffRegistry final : public IStaffLookup {
public:
    static StaffRegistry& Instance();

    void Add(HireCharacterEntity* employee);
    void Remove(HireCharacterEntity* employee);
    const std::vector<HireCharacterEntity*>& Employees() const { return m_Employees; }

    void ShownEmployees(std::vector<engine::Transform*>& results) const override;
    void PlayLevelEffect(engine::Transform* employee, float delaySeconds) override;

private:
    std::vector<HireCharacterEntity*> m_Employees;
};
