#pragma once

#include "framework/core/pool/reference_pool.h"

// Gives a held spawn record back to the pool once: on hide, or at shutdown when the entity is
// destroyed without being hidden.
template <class T>
void ReleaseSpawnRecord(T*& data) {
    if (data == nullptr) return;
    Loomkit::ReferencePool::Release(data);
    data = nullptr;
}
