/*
 * Keeps a static list of the existing virtual cameras and lets one of them drive the main camera.
 * Constructors add to the list and the destructor removes, while OnEnable stamps an order number.
 * LateUpdate asks Live for the winner, and a camera that lost returns without touching a
 * transform.
 */
#include "engine/render/virtual_camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/reference_visitor.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/camera_confiner.h"

namespace engine {

namespace {

std::vector<VirtualCamera*>& TheVirtualCameras() {
    static std::vector<VirtualCamera*> cameras;
    return cameras;
}

long long g_enableCounter = 0;

}  // namespace

VirtualCamera::VirtualCamera() { TheVirtualCameras().push_back(this); }
VirtualCamera::VirtualCamera(const VirtualCamera& other)
    : Behaviour(other),
      m_Follow(other.m_Follow),
      m_FollowOffset(other.m_FollowOffset),
      m_Angles(other.m_Angles),
      m_OrthographicSize(other.m_OrthographicSize),
      m_Priority(other.m_Priority) {
    // The copy joins the list itself, and its m_EnabledOrder stays 0 until its own OnEnable.
    TheVirtualCameras().push_back(this);
}
VirtualCamera::~VirtualCamera() { std::erase(TheVirtualCameras(), this); }

void VirtualCamera::VisitReferences(ReferenceVisitor& visitor) { visitor(m_Follow); }

void VirtualCamera::OnEnable() { m_EnabledOrder = ++g_enableCounter; }
void VirtualCamera::OnDisable() {}

VirtualCamera* VirtualCamera::Live() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : TheVirtualCameras()) {
        if (!v->IsActiveAndEnabled()) continue;
        // On equal priority the larger enable number wins: of orders 3 and 5, the camera with 5.
        if (best == nullptr || v->m_Priority > best->m_Priority ||
            (v->m_Priority == best->m_Priority && v->m_EnabledOrder > best->m_EnabledOrder))
            best = v;
    }
    return best;
}

void VirtualCamera::Apply(Camera& camera) {
    Transform* own = GetTransform();
    // With the default offset, a target at (2, 0, 3) puts the camera at (2, 10, -5.4); without a
    // target this step is skipped.
    if (const Transform* target = m_Follow.Get())
        own->Position(target->Position() + m_FollowOffset);
    own->Rotation(Quaternion::Euler(m_Angles));
    // Runs after offset and rotation are set, since Confine works from both.
    if (const CameraConfiner* confiner = CameraConfiner::Active())
        own->Position(confiner->Confine(own->Position(), own->Rotation(), m_OrthographicSize,
                                        camera.Aspect()));
    camera.GetTransform()->SetPositionAndRotation(own->Position(), own->Rotation());
    camera.Orthographic(true);
    camera.OrthographicSize(m_OrthographicSize);
}

void VirtualCamera::LateUpdate() {
    if (Live() != this) return;
    if (Camera* main = Camera::Main()) Apply(*main);
}

}  // namespace engine
