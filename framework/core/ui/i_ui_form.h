#pragma once

#include <any>
#include <string>

namespace Loomkit {

class IUIGroup;

// What the UI manager needs of a form instance.
class IUIForm {
public:
    virtual ~IUIForm() = default;

    virtual int SerialId() const = 0;
    virtual const std::string& UIFormAssetName() const = 0;
    // The engine object of the form.
    virtual void* Handle() const = 0;
    virtual IUIGroup* UIGroup() const = 0;
    virtual void OnInit(int serialId, const std::string& uiFormAssetName, IUIGroup* uiGroup,
                        bool isNewInstance, const std::any& userData) = 0;
    virtual void OnOpen(const std::any& userData) = 0;
    virtual void OnClose(bool isShutdown, const std::any& userData) = 0;
    virtual void OnRecycle() = 0;
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) = 0;
};

}  // namespace Loomkit
