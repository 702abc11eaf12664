#pragma once

#include "framework/core/pool/i_reference.h"

namespace Loomkit {

// Pooled arguments of an event, identified by the numeric id of their class.
class BaseEventArgs : public IReference {
public:
    virtual int Id() const = 0;
};

}  // namespace Loomkit
