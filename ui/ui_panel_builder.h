#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/math/vector2.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

// Small code-built screen panels for the startup screens: a screen canvas on the 750 x 1334
// reference resolution and plain coloured pictures and labels placed from its centre.
class UiPanelBuilder {
public:
    static constexpr int kUiLayer = 5;

    // Makes `owner` a screen canvas drawn above lower sorting orders; returns its transform.
    static engine::Transform* Canvas(engine::GameObject& owner, int sortingOrder);
    static engine::RectTransform* Node(const std::string& name, engine::Transform* parent,
                                       engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                                       engine::Vector2 anchored, engine::Vector2 size);
    // A picture covering its parent.
    static engine::Image* Stretch(const std::string& name, engine::Transform* parent,
                                  engine::Color color);
    static engine::Image* Picture(const std::string& name, engine::Transform* parent,
                                  engine::Vector2 anchored, engine::Vector2 size,
                                  engine::Color color);
    static engine::Text* Label(const std::string& name, engine::Transform* parent,
                               engine::Vector2 anchored, engine::Vector2 size,
                               const std::string& text, int fontSize);
};
