/*
 * Runs the window's side of each frame: it moves events into the input backend, draws the scene,
 * swaps, and sleeps until the next frame is due. The window object exists from construction, the
 * renderer only after a successful Open, and a null renderer is how the drawing methods know there
 * is nothing to draw with. Size, focus and refresh rate are published through Screen and
 * AppSettings.
 */
#include "engine/app/sdl_platform.h"

#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "engine/app/app_settings.h"
#include "engine/app/screen.h"
#include "engine/app/sdl_window.h"
#include "engine/core/logger.h"
#include "engine/input/input.h"
#include "engine/input/sdl_input_backend.h"
#include "engine/render/image_file.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_renderer.h"

namespace engine {

SdlPlatform::SdlPlatform() : m_Window(std::make_unique<SdlWindow>()) {}

SdlPlatform::~SdlPlatform() {
    AppSettings::ScreenRefreshRate(0);
    AppSettings::Focused(true);
    // The renderer goes first, because closing the window deletes the GL context it draws with.
    m_Renderer.reset();
    m_Window->Close();
}

// The renderer needs the window's GL context, so the window comes first and is closed again if the
// renderer fails.
bool SdlPlatform::Open(const std::string& title, WindowSize size, bool vsync) {
    if (!m_Window->Open(title, size.width, size.height, vsync)) return false;
    m_Renderer = std::make_unique<Renderer>();
    if (!m_Renderer->Initialize()) {
        m_Renderer.reset();
        m_Window->Close();
        return false;
    }
    // The window may not have got the size that was asked for, so its actual size is used.
    Screen::SetSize(m_Window->Width(), m_Window->Height());
    Input::Handheld(false);
    AppSettings::ScreenRefreshRate(m_Window->RefreshRate());
    AppSettings::Focused(true);
    ApplySleepTimeout();
    return true;
}

bool SdlPlatform::PollEvents() {
    std::vector<InputEvent> events;
    const bool quit = m_Window->PollEvents(events);
    Screen::SetSize(m_Window->Width(), m_Window->Height());
    // The setting is compared on each poll, so a change takes effect at the next one.
    if (AppSettings::SleepTimeout() != m_AppliedSleepTimeout) ApplySleepTimeout();
    // A replay or a bot script replaces the window's input; then the window's is dropped.
    if (auto* backend = dynamic_cast<SdlInputBackend*>(Input::Backend()))
        for (const InputEvent& e : events) backend->Push(e);
    return quit;
}

void SdlPlatform::Render() {
    if (m_Renderer == nullptr) return;
    const double start = Now();
    SceneRenderer::Render(*m_Renderer);
    m_DrawSeconds += Now() - start;
    ++m_DrawnFrames;
}

void SdlPlatform::EndFrame() {
    const double swapStart = Now();
    m_Window->Swap();
    m_PresentSeconds += Now() - swapStart;
    const int target = AppSettings::TargetFrameRate();
    // A target of 30 gives 1/30 s; zero or less falls back to 1/60 s.
    const double period = 1.0 / (target > 0 ? target : kDefaultFrameRate);
    const double now = Now();
    // Deadlines advance from the last deadline, not from now, so small delays do not add up. At 60
    // frames a second, a deadline of 10.000 reached at 10.010 moves to 10.0167 and leaves 6.7 ms
    // to sleep. Reached at 10.050 it restarts from now, which avoids a burst of frames to catch
    // up.
    if (m_NextFrame <= 0 || now - m_NextFrame > period)
        m_NextFrame = now;  // first frame, or fell behind
    m_NextFrame += period;
    if (m_NextFrame > now)
        std::this_thread::sleep_for(std::chrono::duration<double>(m_NextFrame - now));
}

void SdlPlatform::WaitWhilePaused() { m_Window->WaitForEvent(100); }

void SdlPlatform::ReportDrawing() const {
    if (m_Renderer == nullptr || m_DrawnFrames == 0) return;
    // Totals are divided by the drawn frames: 0.6 s over 120 frames prints as 5.000 ms.
    const auto frames = static_cast<double>(m_DrawnFrames);
    char line[256];
    std::snprintf(line, sizeof line,
                  "Drawing: %lld frames at %dx%d, %.1f draw calls, %.3f ms drawing and %.3f ms "
                  "presenting a frame (GL renderer: %s)",
                  m_DrawnFrames, m_Window->Width(), m_Window->Height(),
                  static_cast<double>(m_Renderer->DrawCalls()) / frames,
                  m_DrawSeconds * 1000.0 / frames, m_PresentSeconds * 1000.0 / frames,
                  m_Renderer->DeviceName().c_str());
    Logger::Info(line);
}

void SdlPlatform::ApplySleepTimeout() {
    m_AppliedSleepTimeout = AppSettings::SleepTimeout();
    m_Window->KeepScreenAwake(m_AppliedSleepTimeout == AppSettings::kNeverSleep);
}

WindowSize SdlPlatform::GetWindowSize() const { return {m_Window->Width(), m_Window->Height()}; }

bool SdlPlatform::Screenshot(const std::string& path) {
    if (m_Renderer == nullptr) {
        Logger::Error("Cannot write screenshot '" + path + "': no renderer");
        return false;
    }
    // The shown frame is gone after the swap: draw the same state again and read it back.
    SceneRenderer::Render(*m_Renderer);
    int width = 0, height = 0;
    const std::vector<std::uint8_t> pixels = m_Renderer->ReadPixels(width, height);
    return ImageFile::SavePng(path, width, height, pixels);
}

}  // namespace engine
