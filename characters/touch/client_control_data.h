#pragma once

#include "engine/math/vector2.h"
#include "framework/core/pool/i_reference.h"

// The joystick's vector shared by the joystick form and the player: zero when released,
// else a unit vector in world x/z (x = world x, y = world z), already turned by the
// camera's yaw.
class ClientControlData final : public Loomkit::IReference {
public:
    static ClientControlData* Create();

    engine::Vector2 PlayerInput() const { return m_PlayerInput; }
    void SetPlayerInput(engine::Vector2 direction) { m_PlayerInput = direction; }

    void Clear() override { m_PlayerInput = engine::Vector2::zero(); }

private:
    engine::Vector2 m_PlayerInput;
};
