#pragma once

#include <vector>

#include "scene/world_scene_hooks.h"

class CustomEntity;

// The shown customers in show order; answers the scene's questions about them.
class CustomerRegistry final : public ICustomerLookup {
public:
    static CustomerRegistry& Instance();

    void Add(CustomEntity* customer);
    void Remove(CustomEntity* customer);
    const std::vector<CustomEntity*>& Shown() const { return m_Shown; }
    // A served customer walked out of the salon (a quarreller sent in only to quarrel is not
    // counted); the count runs for the life of the process.
    void CountServed() { ++m_Served; }
    int Served() const { return m_Served; }
    // The customer quarrelling at the quarrel spot (or walking there), nullptr when none.
    CustomEntity* QuarrellingCustomer() const;

    engine::Transform* FirstCustomer(bool isVip) const override;
    bool FirstCustomerSeated(bool isVip) const override;

private:
    CustomEntity* First(bool isVip) const;

    std::vector<CustomEntity*> m_Shown;
    int m_Served = 0;
};
