#pragma once

#include "characters/staff/states/hire_subscriber_base.h"

class TrashCanChild;

namespace HireCharacter {

// At the trash can: faces it and throws a bottle a frame until the hands are empty.
class PutOutRubbishState final : public SubscriberBase {
public:
    void Clear() override;

protected:
    void OnEnter(IFsm* machine) override;
    void OnUpdate(IFsm* machine, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(IFsm* machine, bool isShutdown) override;

private:
    TrashCanChild* m_TrashCan = nullptr;
};

}  // namespace HireCharacter
