#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

// What one animation state shows and hides: the "OnlyState" lists only while the state plays
// (undone when it is left), the "State" lists from then on.
struct AnimatorShowInfo {
    std::string key;
    std::vector<engine::GameObject*> OnlyStateShowObjList;
    std::vector<engine::GameObject*> OnlyStateHideObjList;
    std::vector<engine::GameObject*> StateShowObjList;
    std::vector<engine::GameObject*> StateHideObjList;
};
