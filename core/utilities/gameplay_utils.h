#pragma once

#include <string>

#include "engine/time/date_time.h"

namespace game::core {

// Pause and resume of play, and screenshots.
class GameplayUtils {
public:
    // What screenshots need of the render layer; the engine's headless capture serves unless
    // another is installed (null puts the engine's back).
    class ScreenCapture {
    public:
        virtual ~ScreenCapture() = default;
        virtual int ScreenWidth() const = 0;
        virtual int ScreenHeight() const = 0;
        // Writes the screen, magnified by superSize, as a PNG file; false on failure.
        virtual bool CaptureScreenshot(const std::string& path, int superSize) = 0;
    };
    static void InstallScreenCapture(ScreenCapture* capture);

    // Whether the time scale is exactly 0.
    static bool OnPause();
    // Remembers a running time scale, stops time and mutes the game sounds.
    static void PauseGame();
    // Unmutes the game sounds and restores the remembered time scale (1 when none).
    static void ResumeGame();

    static void PerformScreenshot() { PerformScreenshot(0); }
    // Writes a capture to the data folder as "/screen-{w}x{h}-{yyMMdd-HHmmss}.png" and logs it.
    static void PerformScreenshot(int superSize);
    // The screenshot file name (24-hour clock, so shots twelve hours apart never share a name).
    static std::string ScreenshotPath(const std::string& folder, int width, int height, const engine::DateTime& time);
};

}  // namespace game::core
