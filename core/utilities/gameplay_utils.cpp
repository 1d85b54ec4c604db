/*
 * Pauses and resumes the game through the time scale and the game sound, and saves screenshots
 * through a replaceable capture. The remembered time scale and the capture in use share one
 * GameplayState, reached through State. PerformScreenshot builds a path from the final size and
 * the clock, passes it to the capture and logs the outcome.
 */
#include "core/utilities/gameplay_utils.h"

#include <cstdio>

#include "core/audio/sound_manager.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "engine/render/screen_capture.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"

namespace game::core {
namespace {

// The render layer's headless capture, used unless a test installs its own.
class EngineScreenCapture final : public GameplayUtils::ScreenCapture {
public:
    int ScreenWidth() const override { return engine::Screen::Width(); }
    int ScreenHeight() const override { return engine::Screen::Height(); }
    bool CaptureScreenshot(const std::string& path, int superSize) override {
        // The render layer writes by file name inside the data folder.
        std::string name = path.substr(path.find_last_of('/') + 1);
        // Both sides are multiplied: a 1920x1080 screen at superSize 2 is captured at 3840x2160. A
        // path without a slash keeps its whole name, because npos + 1 wraps to 0.
        return engine::ScreenCapture::CaptureScreenshot(name, ScreenWidth() * superSize, ScreenHeight() * superSize);
    }
};

struct GameplayState {
    float rememberedTimeScale = 1;
    EngineScreenCapture engineCapture;
    // Points into this same object, so a copied state would still refer to the original's capture.
    GameplayUtils::ScreenCapture* capture = &engineCapture;
};

GameplayState& State() {
    return engine::Instance<GameplayState>::Require();
}

}  // namespace

void GameplayUtils::InstallScreenCapture(ScreenCapture* capture) {
    GameplayState& state = State();
    // Null puts the engine's capture back. The state does not own an installed capture, so the
    // caller must keep it alive while it is in use.
    state.capture = capture != nullptr ? capture : &state.engineCapture;
}

bool GameplayUtils::OnPause() {
    return engine::Time::TimeScale() == 0;
}

void GameplayUtils::PauseGame() {
    // Only a running scale is remembered: pausing at 0.5 stores 0.5, and a second pause finds 0
    // and leaves the 0.5 for ResumeGame.
    if (engine::Time::TimeScale() > 0) State().rememberedTimeScale = engine::Time::TimeScale();
    engine::Time::SetTimeScale(0);
    SoundManager::instance().SetGameSoundMuted(true);
}

void GameplayUtils::ResumeGame() {
    SoundManager::instance().SetGameSoundMuted(false);
    // Without an earlier pause this sets the scale to 1, the initial remembered value.
    engine::Time::SetTimeScale(State().rememberedTimeScale);
}

std::string GameplayUtils::ScreenshotPath(const std::string& folder, int width, int height,
                                          const engine::DateTime& time) {
    char stamp[32];
    // Zero-padded fields keep names of one size in time order: hour 9, minute 5, second 7 give
    // 090507. Two shots of one size within the same second get the same name.
    std::snprintf(stamp, sizeof stamp, "%02d%02d%02d-%02d%02d%02d", time.Year() % 100, time.Month(), time.Day(),
                  time.Hour(), time.Minute(), time.Second());
    return folder + "/screen-" + std::to_string(width) + "x" + std::to_string(height) + "-" + stamp + ".png";
}

void GameplayUtils::PerformScreenshot(int superSize) {
    // Zero, negative values and 1 all mean the plain screen size.
    if (superSize < 2) superSize = 1;
    ScreenCapture* capture = State().capture;
    if (capture == nullptr) {
        engine::Log::Warning("Screenshot skipped: no screen to capture");
        return;
    }
    const std::string& folder = engine::World::Current().DataDirectory();
    // A world without a data folder (tests, in-memory store) has nowhere to keep files.
    if (folder.empty()) {
        engine::Log::Warning("Screenshot skipped: no data folder");
        return;
    }
    // The name carries the multiplied size, matching the image that is requested, not the screen's
    // own size.
    const std::string path = ScreenshotPath(folder, capture->ScreenWidth() * superSize,
                                            capture->ScreenHeight() * superSize, engine::Clock::Now());
    if (!capture->CaptureScreenshot(path, superSize)) {
        engine::Log::Warning("Screenshot failed: " + path);
        return;
    }
    engine::Log::Info("Screenshot saved to location: " + path);
}

}  // namespace game::core
