#pragma once

#include <array>
#include <string>

namespace Loomkit {

// The layer a form opens in; one UI group per value, named by the value's name.
enum class WindowType { Normal = 0, Modal = 1, Coins = 2, ModalUpCoins = 3, Tips = 4, System = 5 };

inline constexpr std::array<WindowType, 6> AllWindowTypes = {
    WindowType::Normal,       WindowType::Modal, WindowType::Coins,
    WindowType::ModalUpCoins, WindowType::Tips,  WindowType::System};

inline std::string WindowTypeName(WindowType type) {
    switch (type) {
        case WindowType::Normal:
            return "Normal";
        case WindowType::Modal:
            return "Modal";
        case WindowType::Coins:
            return "Coins";
        case WindowType::ModalUpCoins:
            return "ModalUpCoins";
        case WindowType::Tips:
            return "Tips";
        case WindowType::System:
            return "System";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace Loomkit
