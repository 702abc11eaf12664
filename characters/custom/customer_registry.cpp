/*
 * Keeps the customers now on show, added in OnShow and removed when the showing is released, and
 * answers queries by scanning them in show order. It stores plain pointers without owning them, so
 * a customer has to be removed before it goes away.
 */
#include "characters/custom/customer_registry.h"

#include <algorithm>

#include "characters/custom/custom_entity.h"
#include "characters/custom/states/wait_cut_hair_state.h"
#include "characters/custom/states/wait_wash_hair_state.h"

namespace {

// Room for a full salon, so that showing customers does not allocate.
constexpr std::size_t kReserved = 64;

}  // namespace

CustomerRegistry& CustomerRegistry::Instance() {
    static CustomerRegistry registry;
    return registry;
}

void CustomerRegistry::Add(CustomEntity* customer) {
    if (m_Shown.capacity() < kReserved) m_Shown.reserve(kReserved);
    // A customer added twice keeps its first place, so the order of showing holds.
    if (std::find(m_Shown.begin(), m_Shown.end(), customer) == m_Shown.end())
        m_Shown.push_back(customer);
}

void CustomerRegistry::Remove(CustomEntity* customer) { std::erase(m_Shown, customer); }

CustomEntity* CustomerRegistry::QuarrellingCustomer() const {
    for (CustomEntity* customer : m_Shown)
        if (customer->IsQuarel()) return customer;
    return nullptr;
}

CustomEntity* CustomerRegistry::First(bool isVip) const {
    for (CustomEntity* customer : m_Shown) {
        const bool vip = customer->GetCustomType() == ConstClassValue::CustomerType::Vip;
        // Quarrelling customers are skipped for both kinds, so they never count as the first
        // customer.
        if (vip == isVip && !customer->IsQuarel()) return customer;
    }
    return nullptr;
}

engine::Transform* CustomerRegistry::FirstCustomer(bool isVip) const {
    CustomEntity* customer = First(isVip);
    return customer != nullptr ? customer->CachedTransform() : nullptr;
}

bool CustomerRegistry::FirstCustomerSeated(bool isVip) const {
    const CustomEntity* customer = First(isVip);
    if (customer == nullptr) return false;
    // The two kinds are checked at different stations: a VIP counts as seated while waiting for a
    // haircut, anyone else while waiting for a wash.
    return isVip ? customer->InState<Customer::WaitCutHairState>()
                 : customer->InState<Customer::WaitWashHairState>();
}
