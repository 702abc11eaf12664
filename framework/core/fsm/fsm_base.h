#pragma once

#include <cstdint>
#include <string>

#include "framework/core/base/type.h"

namespace Loomkit {

// What the machine manager knows of every state machine, whatever its owner type.
class FsmBase {
public:
    virtual ~FsmBase() = default;

    virtual const std::string& Name() const { return m_Name; }
    // The owner-type/name key in text form.
    virtual std::string FullName() const;
    virtual const Type* OwnerType() const = 0;
    virtual int FsmStateCount() const = 0;
    virtual bool IsRunning() const = 0;
    virtual bool IsDestroyed() const = 0;
    // Full class name of the current state, nullptr when there is none.
    virtual const std::string* CurrentStateName() const = 0;
    virtual float CurrentStateTime() const = 0;

    virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
    // Leaves the current state, destroys every state and returns the machine to the pool.
    virtual void Shutdown() = 0;

    // Set by the manager when it adds the machine: tells a reused machine from the one it replaced.
    std::uint64_t Serial() const { return m_Serial; }
    void Serial(std::uint64_t serial) { m_Serial = serial; }

protected:
    void Name(std::string name) { m_Name = std::move(name); }

    std::string m_Name;

private:
    std::uint64_t m_Serial = 0;
};

}  // namespace Loomkit
