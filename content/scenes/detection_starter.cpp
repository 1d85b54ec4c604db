/*
 * Waits out a short delay, starts the performance test if it is still due, and loads the menu once
 * no test is running.
 */
#include "content/scenes/detection_starter.h"

#include "core/scenes/constants.h"
#include "engine/core/log.h"
#include "engine/scenes/scene_system.h"
#include "engine/time/time.h"

namespace content {

void DetectionStarter::Update() {
    if (leaving) return;
    game::core::PerformanceDetecting* d = detecting.Get();
    if (!started) {
        waited += engine::Time::DeltaTime();
        if (waited < startAfter) return;
        started = true;
        if (d != nullptr && d->startTesting && !d->testEnd) d->StartTestGrop();
        return;
    }
    // With no detector, or testing off or already ended, this falls through on the first frame
    // after the delay.
    if (d != nullptr && d->startTesting && !d->testEnd) return;
    // Set before the load so that later updates cannot request the menu twice.
    leaving = true;
    engine::Log::Info("performance detection: done");
    engine::SceneManager::LoadScene(game::core::Constants::SceneName(game::core::Constants::Scenes::Menu));
}

}  // namespace content
