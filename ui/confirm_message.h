#pragma once

#include <functional>
#include <string>

#include "framework/core/pool/i_reference.h"

// What the confirm dialog asks and what its two buttons do. Pooled: the dialog releases it
// when it closes.
class ConfirmMessage final : public Loomkit::IReference {
public:
    static ConfirmMessage* Create(const std::string& message, std::function<void()> confirmAction,
                                  std::function<void()> cancelAction = {});

    void Clear() override;

    std::string Message;
    std::function<void()> ConfirmAction;
    std::function<void()> CancelAction;
};
