/*
 * Turns the form's two buttons into actions: "btnYes" calls GoToLike on the data system before
 * closing, "btnNo" only closes, and other names go to the base class.
 */
#include "sdk/rate/win_rate_window.h"

#include "economy/data_system.h"
#include "framework/core/base/loomkit_entry.h"
#include "framework/core/data/i_data_manager.h"

void Win_RateWindow::OnClick(const std::string& name, engine::Button* button) {
    if (name == "btnYes") {
        auto* data = Loomkit::LoomkitEntry::GetModule<Loomkit::IDataManager>();
        // The lookup is by DataSystem's own type, which is what the static_cast relies on. When
        // nothing is found the request is skipped and the form still closes.
        if (auto* system =
                static_cast<DataSystem*>(data->FindData(Loomkit::Type::Of<DataSystem>())))
            system->GoToLike();
        CloseForm();
    } else if (name == "btnNo") {
        CloseForm();
    } else {
        UIFormLogicBindBehaviour::OnClick(name, button);
    }
}
