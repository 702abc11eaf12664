#pragma once

namespace Loomkit {

// A value-change registration on an observable value; UnRegister removes the callback.
// Observable values hand these out from Register(callback) as std::shared_ptr<IUnRegister>.
class IUnRegister {
public:
    virtual ~IUnRegister() = default;
    virtual void UnRegister() = 0;
};

}  // namespace Loomkit
