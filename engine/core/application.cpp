/*
 * Keeps the requested frame rate in the current World's Application module, so each World has its
 * own value.
 */
#include "engine/core/application.h"

namespace engine {

Application::Application(World&) {}

int Application::TargetFrameRate() {
    return World::Current().Module<Application>().targetFrameRate_;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    World::Current().Module<Application>().targetFrameRate_ = framesPerSecond;
}

}  // namespace engine
