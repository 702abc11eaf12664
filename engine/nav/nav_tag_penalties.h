#pragma once

#include <array>

namespace engine {

// Extra cost of entering ground of each area tag, per querying agent.
class NavTagPenalties {
public:
    static constexpr int kTagCount = 32;

    int Penalty(int tag) const;
    void Penalty(int tag, int penalty);

private:
    std::array<int, kTagCount> m_Penalties{};
};

}  // namespace engine
