/*
 * Owns the SDL window and its GL context, and translates SDL events into the engine's input
 * events. Open creates both and Close releases them; in between, PollEvents empties SDL's queue,
 * appends input to the caller's list and passes focus and low memory on to AppSettings. Positions
 * are turned over on the way, since SDL measures y from the top and the engine from the bottom.
 * The stored size serves that conversion as well as Width and Height, so it has to follow each
 * resize.
 */
#include "engine/app/sdl_window.h"

#include <SDL2/SDL.h>

#include "engine/app/app_settings.h"
#include "engine/core/logger.h"
#include "engine/input/key_code.h"

namespace engine {

// Both handles are null while the window is closed, and Close relies on that to be repeatable.
struct SdlWindow::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    int width = 0, height = 0;

    void UpdateSize() {
        // Asks for the drawable size in pixels, which can differ from the window size on scaled
        // displays.
        if (window != nullptr) SDL_GL_GetDrawableSize(window, &width, &height);
    }
    // The extra 1 keeps the result inside the window: at height 960, row 0 becomes 959 and row 959
    // becomes 0.
    float FlipY(int y) const { return static_cast<float>(height - 1 - y); }
};

namespace {

// Keys without a case here become None, which PollEvents drops, so a new key must be added here to
// reach the game. Key codes follow the keyboard layout, not the physical position.
KeyCode KeyFromSdl(SDL_Keycode key) {
    switch (key) {
        case SDLK_w:
            return KeyCode::W;
        case SDLK_a:
            return KeyCode::A;
        case SDLK_s:
            return KeyCode::S;
        case SDLK_d:
            return KeyCode::D;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        default:
            // Works by distance, so F1 to F12 must be consecutive in KeyCode as they are in SDL:
            // F5 is four past F1.
            if (key >= SDLK_F1 && key <= SDLK_F12)
                return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
            return KeyCode::None;
    }
}

}  // namespace

SdlWindow::SdlWindow() : m_Impl(std::make_unique<Impl>()) {}
SdlWindow::~SdlWindow() { Close(); }

bool SdlWindow::Open(const std::string& title, int width, int height, bool vsync) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Logger::Error(std::string("window: SDL video failed to start: ") + SDL_GetError());
        return false;
    }
    // The GL attributes apply to windows and contexts created afterwards, so they must be set
    // before SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // Stops SDL from inventing touches out of mouse events and the reverse; otherwise one press
    // would arrive twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    m_Impl->window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                         height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (m_Impl->window == nullptr) {
        Logger::Error(std::string("window: cannot create the window: ") + SDL_GetError());
        Close();
        return false;
    }
    m_Impl->context = SDL_GL_CreateContext(m_Impl->window);
    if (m_Impl->context == nullptr) {
        Logger::Error(std::string("window: cannot create an OpenGL 3.3 core context: ") +
                      SDL_GetError());
        Close();
        return false;
    }
    SDL_GL_MakeCurrent(m_Impl->window, m_Impl->context);
    // The swap interval belongs to the current context, so this has to follow SDL_GL_MakeCurrent.
    SDL_GL_SetSwapInterval(vsync ? 1 : 0);
    m_Impl->UpdateSize();
    return true;
}

// The context is deleted before its window. Clearing the handles afterwards lets the destructor
// call this again after an explicit Close.
void SdlWindow::Close() {
    if (m_Impl->context != nullptr) SDL_GL_DeleteContext(m_Impl->context);
    if (m_Impl->window != nullptr) {
        SDL_DestroyWindow(m_Impl->window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        // The last SDL user shuts SDL down, which also lets go of its D-Bus connection.
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }
    m_Impl->context = nullptr;
    m_Impl->window = nullptr;
}

bool SdlWindow::IsOpen() const { return m_Impl->window != nullptr; }

// Adds to the list without clearing it. A quit request does not end the loop, so events queued
// behind it are still delivered.
bool SdlWindow::PollEvents(std::vector<InputEvent>& events) {
    bool quit = false;
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        switch (e.type) {
            case SDL_QUIT:
                quit = true;
                break;
            case SDL_WINDOWEVENT:
                // The size is updated within the loop, so later events in the same poll are
                // already converted with the new height.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) m_Impl->UpdateSize();
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) AppSettings::Focused(true);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) AppSettings::Focused(false);
                break;
            case SDL_APP_LOWMEMORY:
                AppSettings::RequestLowMemory();
                break;
            case SDL_MOUSEMOTION:
                // Mouse events made from a touch are skipped, as the finger cases below report the
                // touch itself.
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    events.push_back({InputEventKind::MouseMove, 0, static_cast<float>(e.motion.x),
                                      m_Impl->FlipY(e.motion.y), 0});
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                // Left is 0 and right is 1; the middle button and any further ones all become 2.
                const int button = e.button.button == SDL_BUTTON_LEFT    ? 0
                                   : e.button.button == SDL_BUTTON_RIGHT ? 1
                                                                         : 2;
                events.push_back({e.type == SDL_MOUSEBUTTONDOWN ? InputEventKind::MouseDown
                                                                : InputEventKind::MouseUp,
                                  button, static_cast<float>(e.button.x), m_Impl->FlipY(e.button.y),
                                  0});
                break;
            }
            case SDL_MOUSEWHEEL:
                events.push_back({InputEventKind::Scroll, 0, 0, 0, e.wheel.preciseY});
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const KeyCode key = KeyFromSdl(e.key.keysym.sym);
                // Repeats from a held key are dropped, so holding it gives one KeyDown and later
                // one KeyUp.
                if (key == KeyCode::None || e.key.repeat != 0) break;
                events.push_back(
                    {e.type == SDL_KEYDOWN ? InputEventKind::KeyDown : InputEventKind::KeyUp,
                     static_cast<int>(key), 0, 0, 0});
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Finger positions are fractions of the window, measured from the top. In a 540 by
                // 960 window, (0.25, 0.75) becomes x 135 and y 240.
                const InputEventKind kind = e.type == SDL_FINGERDOWN ? InputEventKind::TouchDown
                                            : e.type == SDL_FINGERUP ? InputEventKind::TouchUp
                                                                     : InputEventKind::TouchMove;
                events.push_back({kind, static_cast<int>(e.tfinger.fingerId),
                                  e.tfinger.x * static_cast<float>(m_Impl->width),
                                  (1.0f - e.tfinger.y) * static_cast<float>(m_Impl->height), 0});
                break;
            }
            default:
                break;
        }
    }
    return quit;
}

void SdlWindow::Swap() { SDL_GL_SwapWindow(m_Impl->window); }
int SdlWindow::Width() const { return m_Impl->width; }
int SdlWindow::Height() const { return m_Impl->height; }
// Returns 0 when the rate is not known, including when there is no window.
int SdlWindow::RefreshRate() const {
    SDL_DisplayMode mode;
    if (m_Impl->window == nullptr || SDL_GetWindowDisplayMode(m_Impl->window, &mode) != 0) return 0;
    return mode.refresh_rate;
}

// With a null event SDL leaves what arrived in the queue, so the next PollEvents still receives
// it.
void SdlWindow::WaitForEvent(int milliseconds) { SDL_WaitEventTimeout(nullptr, milliseconds); }

void SdlWindow::KeepScreenAwake(bool awake) {
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

bool SdlWindow::HasTouch() const { return SDL_GetNumTouchDevices() > 0; }

}  // namespace engine
