#pragma once

namespace engine {

// Size of the drawing surface in pixels: the window's, or the chosen size when headless
// (so that layout and screen conversions are the same with and without a window).
class Screen {
public:
    static int Width() { return s_Width; }
    static int Height() { return s_Height; }
    static void SetSize(int width, int height) {
        s_Width = width > 0 ? width : 1;
        s_Height = height > 0 ? height : 1;
    }

private:
    static inline int s_Width = 540;
    static inline int s_Height = 960;
};

}  // namespace engine
