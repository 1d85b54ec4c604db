/*
 * Both getters sample one fractal noise, kept in the World's State, at a position that advances
 * with scaled game time.
 */
#include "camera_controls/camera/smooth_random.h"

#include "engine/core/instance.h"
#include "engine/math/random.h"
#include "engine/time/time.h"

namespace game::camera_controls {

const FractalNoise& SmoothRandom::Noise() {
    State& state = engine::Instance<State>::Require();
    // Making the noise draws one number from the World's generator, so the moment of the first
    // call affects what later users draw.
    if (!state.noise) state.noise.emplace(1.27f, 2.04f, 8.36f, Perlin(engine::World::Current().random.NextUInt()));
    return *state.noise;
}

engine::Vector3 SmoothRandom::GetVector3(float speed) {
    const FractalNoise& noise = Noise();
    const float t = engine::Time::ScaledTime() * 0.01f * speed;
    // Different second coordinates make the three axes wander apart from each other.
    return {noise.HybridMultifractal(t, 15.73f, 0), noise.HybridMultifractal(t, 63.94f, 0),
            noise.HybridMultifractal(t, 0.2f, 0)};
}

float SmoothRandom::Get(float speed) {
    const float t = engine::Time::ScaledTime() * 0.01f * speed * 0.01f;
    return Noise().HybridMultifractal(t, 15.7f, 0.65f);
}

}  // namespace game::camera_controls
