/*
 * Runs the clock and envelope shared by camera effects. Play rewinds the clock; PostUpdate moves
 * it on, picks the fade state, ends or restarts the effect and then calls OnUpdate, the hook where
 * a derived effect can use Strength and ShakeRotation.
 */
#include "camera_controls/camera/camera_effect.h"

#include <algorithm>

#include "camera_controls/camera/camera_manager.h"
#include "camera_controls/camera/effect_manager.h"
#include "camera_controls/camera/interpolation.h"
#include "camera_controls/camera/smooth_random.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"

namespace game::camera_controls {

void CameraEffect::Start() {
    // A camera already set means Init has run, so the effect is not registered a second time.
    if (camera) return;
    if (EffectManager* effects = EffectManager::Instance()) effects->Register(this);
    Init();
}

void CameraEffect::Init() {
    playing = false;
    if (CameraManager* cameras = CameraManager::Instance()) camera = cameras->MainCamera;
}

void CameraEffect::Play() {
    timeout = 0;
    // std::clamp needs a Length of at least zero.
    FadeIn = std::clamp(FadeIn, 0.0f, Length);
    FadeOut = std::clamp(FadeOut, 0.0f, Length);
    playing = true;
    OnPlay();
}

void CameraEffect::Stop() {
    playing = false;
    OnStop();
}

void CameraEffect::PostUpdate() {
    timeout += engine::Time::DeltaTime();
    timeoutNormalized = Length > 0 ? engine::Clamp01(timeout / Length) : 1;
    fadeState = FadeState::Full;
    if (FadeIn > 0) {
        if (timeout < FadeIn) {
            fadeInNormalized = timeout / FadeIn;
            fadeState = FadeState::FadeIn;
        } else {
            fadeInNormalized = 1;
        }
    }
    // Checked after the fade-in, so the fade-out wins where they overlap: with Length 1, FadeIn
    // 0.8 and FadeOut 0.5, time 0.6 is FadeOut at 0.2.
    if (FadeOut > 0) {
        if (timeout > Length - FadeOut) {
            fadeOutNormalized = (timeout - (Length - FadeOut)) / FadeOut;
            fadeState = FadeState::FadeOut;
        } else {
            fadeOutNormalized = 0;
        }
    }
    if (timeout > Length) {
        if (Loop) {
            Play();
        } else {
            playing = false;
            OnStop();
        }
    }
    OnUpdate();
}

float CameraEffect::Strength(float amplitude) const {
    switch (fadeState) {
        case FadeState::FadeIn:
            return LerpS3(0, amplitude, 1 - fadeInNormalized);
        case FadeState::FadeOut:
            return LerpS2(amplitude, 0, fadeOutNormalized);
        case FadeState::Full:
            break;
    }
    return amplitude;
}

void CameraEffect::ShakeRotation(engine::Vector3& diff, float speed, float size) {
    engine::Camera* cam = camera.Get();
    if (cam == nullptr) return;
    const engine::Vector3 r = SmoothRandom::GetVector3(speed) * size;
    engine::Transform& t = cam->GetTransform();
    // Last frame's offset is taken off before the new one goes on, so offsets do not pile up; the
    // caller must keep diff between frames.
    t.SetEulerAngles(t.EulerAngles() - diff + r);
    diff = r;
}

void CameraEffect::Delete() {
    if (EffectManager* effects = EffectManager::Instance()) effects->Delete(this);
}

}  // namespace game::camera_controls
