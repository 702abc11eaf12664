#pragma once

#include <string>
#include <vector>

namespace Loomkit {

class IUIForm;

// The open forms of one group, in open order.
class IUIGroup {
public:
    virtual ~IUIGroup() = default;

    virtual const std::string& Name() const = 0;
    virtual int UIFormCount() const = 0;
    virtual bool HasUIForm(int serialId) const = 0;
    virtual IUIForm* GetUIForm(int serialId) const = 0;
    // A copy of the open forms.
    virtual std::vector<IUIForm*> GetAllUIForms() const = 0;
};

}  // namespace Loomkit
