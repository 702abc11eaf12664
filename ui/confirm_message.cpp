/*
 * Fills a pooled message with its text and two callbacks, and empties it again for reuse.
 */
#include "ui/confirm_message.h"

#include <utility>

#include "framework/core/pool/reference_pool.h"

ConfirmMessage* ConfirmMessage::Create(const std::string& message,
                                       std::function<void()> confirmAction,
                                       std::function<void()> cancelAction) {
    auto* info = Loomkit::ReferencePool::Acquire<ConfirmMessage>();
    info->Message = message;
    info->ConfirmAction = std::move(confirmAction);
    info->CancelAction = std::move(cancelAction);
    return info;
}

// Nulling the callbacks also destroys what they captured, so a cleared message keeps none of it
// alive.
void ConfirmMessage::Clear() {
    Message.clear();
    ConfirmAction = nullptr;
    CancelAction = nullptr;
}
