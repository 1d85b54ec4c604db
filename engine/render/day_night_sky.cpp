/*
 * Registers the sky with the RenderSystem while enabled and turns a 24-hour clock, from which the
 * sun's strength follows as a sine.
 */
#include "engine/render/day_night_sky.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/render/render_system.h"

namespace engine {

DayNightSky::DayNightSky(GameObject& owner) : Component(owner) {}

DayNightSky::~DayNightSky() {
    if (auto* system = GetWorld().FindModule<RenderSystem>()) system->Remove(this);
}

DayNightSky* DayNightSky::Instance() {
    return World::Current().Module<RenderSystem>().Sky();
}

void DayNightSky::OnEnable() {
    GetWorld().Module<RenderSystem>().Add(this);
}

void DayNightSky::OnDisable() {
    if (auto* system = GetWorld().FindModule<RenderSystem>()) system->Remove(this);
}

float DayNightSky::SunIntensity() const {
    // At 9 this is sin(Pi / 4), about 0.71; at midnight it is -1, which becomes 0.
    float s = std::sin((timeOfDay - 6) / 12 * Pi);
    return s > 0 ? s : 0;
}

void DayNightSky::Advance(float dt) {
    if (dayLengthSeconds <= 0) return;
    // With a 1200-second day, 50 seconds add one hour, so 23.5 wraps to 0.5.
    timeOfDay = Repeat(timeOfDay + dt / dayLengthSeconds * 24, 24);
}

}  // namespace engine
