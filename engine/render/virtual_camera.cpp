#include "engine/render/virtual_camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/reference_visitor.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace engine {

namespace {

std::vector<VirtualCamera*>& Registry() {
    static std::vector<VirtualCamera*> cameras;
    return cameras;
}

long long g_enableCounter = 0;

}  // namespace

VirtualCamera::VirtualCamera() { Registry().push_back(this); }
VirtualCamera::VirtualCamera(const VirtualCamera& other)
    : Behaviour(other),
      follow_(other.follow_),
      followOffset_(other.followOffset_),
      angles_(other.angles_),
      orthographicSize_(other.orthographicSize_),
      priority_(other.priority_) {
    Registry().push_back(this);
}
VirtualCamera::~VirtualCamera() { std::erase(Registry(), this); }

void VirtualCamera::VisitReferences(ReferenceVisitor& visitor) { visitor(follow_); }

void VirtualCamera::OnEnable() { enabledOrder_ = ++g_enableCounter; }
void VirtualCamera::OnDisable() {}

VirtualCamera* VirtualCamera::Live() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : Registry()) {
        if (!v->IsActiveAndEnabled()) continue;
        if (best == nullptr || v->priority_ > best->priority_ ||
            (v->priority_ == best->priority_ && v->enabledOrder_ > best->enabledOrder_))
            best = v;
    }
    return best;
}

void VirtualCamera::Apply(Camera& camera) {
    Transform* own = GetTransform();
    if (const Transform* target = follow_.Get()) own->Position(target->Position() + followOffset_);
    own->Rotation(Quaternion::Euler(angles_));
    camera.GetTransform()->SetPositionAndRotation(own->Position(), own->Rotation());
    camera.Orthographic(true);
    camera.OrthographicSize(orthographicSize_);
}

void VirtualCamera::LateUpdate() {
    if (Live() != this) return;
    if (Camera* main = Camera::Main()) Apply(*main);
}

}  // namespace engine
