/*
 * Keeps the employees now shown and offers them to the scene through WorldSceneHooks::Staff. It
 * holds plain pointers, so an employee has to be removed before it goes away, which its release on
 * hide and destroy does.
 */
#include "characters/staff/staff_registry.h"

#include <algorithm>

#include "characters/staff/hire_character_entity.h"

StaffRegistry& StaffRegistry::Instance() {
    static StaffRegistry registry;
    return registry;
}

void StaffRegistry::Add(HireCharacterEntity* employee) {
    WorldSceneHooks::Staff = this;
    if (std::find(m_Employees.begin(), m_Employees.end(), employee) == m_Employees.end())
        m_Employees.push_back(employee);
}

void StaffRegistry::Remove(HireCharacterEntity* employee) {
    // Erases nothing when the member is not listed, so it can be called for staff never added.
    m_Employees.erase(std::remove(m_Employees.begin(), m_Employees.end(), employee),
                      m_Employees.end());
}

void StaffRegistry::ShownEmployees(std::vector<engine::Transform*>& results) const {
    // Appends to results without clearing what the caller already put there.
    for (HireCharacterEntity* employee : m_Employees)
        results.push_back(employee->CachedTransform());
}

void StaffRegistry::PlayLevelEffect(engine::Transform* employee, float delaySeconds) {
    for (HireCharacterEntity* shown : m_Employees) {
        if (shown->CachedTransform() == employee) shown->ShowLevelEffect(delaySeconds);
    }
}
