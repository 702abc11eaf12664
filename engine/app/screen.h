#pragma once

namespace engine {

// Size of the drawing surface in pixels: the window's, or the chosen size when headless
// (so that layout and screen conversions are the same with and without a window).
class Screen {
public:
    static int Width() { return width_; }
    static int Height() { return height_; }
    static void SetSize(int width, int height) {
        width_ = width > 0 ? width : 1;
        height_ = height > 0 ? height : 1;
    }

private:
    static inline int width_ = 540;
    static inline int height_ = 960;
};

}  // namespace engine
