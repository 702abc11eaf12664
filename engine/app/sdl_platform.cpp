#include "engine/app/sdl_platform.h"

#include <chrono>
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

SdlPlatform::SdlPlatform() : window_(std::make_unique<SdlWindow>()) {}

SdlPlatform::~SdlPlatform() {
    AppSettings::ScreenRefreshRate(0);
    AppSettings::Focused(true);
    renderer_.reset();
    window_->Close();
}

bool SdlPlatform::Open(const std::string& title, WindowSize size, bool vsync) {
    if (!window_->Open(title, size.width, size.height, vsync)) return false;
    renderer_ = std::make_unique<Renderer>();
    if (!renderer_->Initialize()) {
        renderer_.reset();
        window_->Close();
        return false;
    }
    Screen::SetSize(window_->Width(), window_->Height());
    Input::Handheld(false);
    AppSettings::ScreenRefreshRate(window_->RefreshRate());
    AppSettings::Focused(true);
    ApplySleepTimeout();
    return true;
}

bool SdlPlatform::PollEvents() {
    std::vector<InputEvent> events;
    const bool quit = window_->PollEvents(events);
    Screen::SetSize(window_->Width(), window_->Height());
    if (AppSettings::SleepTimeout() != appliedSleepTimeout_) ApplySleepTimeout();
    // A replay or a bot script replaces the window's input; then the window's is dropped.
    if (auto* backend = dynamic_cast<SdlInputBackend*>(Input::Backend()))
        for (const InputEvent& e : events) backend->Push(e);
    return quit;
}

void SdlPlatform::Render() {
    if (renderer_ != nullptr) SceneRenderer::Render(*renderer_);
}

void SdlPlatform::EndFrame() {
    window_->Swap();
    const int target = AppSettings::TargetFrameRate();
    const double period = 1.0 / (target > 0 ? target : kDefaultFrameRate);
    const double now = Now();
    if (nextFrame_ <= 0 || now - nextFrame_ > period)
        nextFrame_ = now;  // first frame, or fell behind
    nextFrame_ += period;
    if (nextFrame_ > now)
        std::this_thread::sleep_for(std::chrono::duration<double>(nextFrame_ - now));
}

void SdlPlatform::WaitWhilePaused() { window_->WaitForEvent(100); }

void SdlPlatform::ApplySleepTimeout() {
    appliedSleepTimeout_ = AppSettings::SleepTimeout();
    window_->KeepScreenAwake(appliedSleepTimeout_ == AppSettings::kNeverSleep);
}

WindowSize SdlPlatform::GetWindowSize() const { return {window_->Width(), window_->Height()}; }

bool SdlPlatform::Screenshot(const std::string& path) {
    if (renderer_ == nullptr) {
        Logger::Error("Cannot write screenshot '" + path + "': no renderer");
        return false;
    }
    // The shown frame is gone after the swap: draw the same state again and read it back.
    SceneRenderer::Render(*renderer_);
    int width = 0, height = 0;
    const std::vector<std::uint8_t> pixels = renderer_->ReadPixels(width, height);
    return ImageFile::SavePng(path, width, height, pixels);
}

}  // namespace engine
