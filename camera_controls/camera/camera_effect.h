#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {
class Camera;
}

namespace game::camera_controls {

// The base of the camera effects: an envelope of fade-in, full strength and fade-out over a
// fixed length, optionally looping, laid on top of the pose the camera mode gave the camera.
class CameraEffect : public engine::Behaviour {
public:
    enum class FadeState { FadeIn = 0, Full = 1, FadeOut = 2 };

    using Behaviour::Behaviour;

    // Not playing; the camera is the camera manager's main camera.
    virtual void Init();
    virtual void OnPlay() {}
    virtual void OnStop() {}
    virtual void OnUpdate() {}

    // From the start, the fades held within the length.
    void Play();
    void Stop();
    // The envelope step of one frame (the effect manager runs it after the camera is placed).
    void PostUpdate();
    // Leaves the effect manager's list.
    void Delete();
    bool Playing() const { return playing; }

    bool Loop = false;
    float Length = 1;
    float FadeIn = 0.5f;
    float FadeOut = 0.5f;
    float timeout = 0;
    float timeoutNormalized = 0;
    float fadeInNormalized = 0;
    float fadeOutNormalized = 0;
    FadeState fadeState = FadeState::Full;
    engine::Ref<engine::Camera> camera;

protected:
    // An effect placed in the scene registers itself (one made by the manager already has).
    void Start() override;

    // The envelope on an amplitude: rising over the fade-in, falling over the fade-out.
    float Strength(float amplitude) const;
    // The noise shake: the camera turns by a smoothly wandering offset of the size, replacing
    // the offset it added last frame (diff).
    void ShakeRotation(engine::Vector3& diff, float speed, float size);

    bool playing = false;
};

}  // namespace game::camera_controls
