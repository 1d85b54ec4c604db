#include "camera_controls/camera/camera_effect.h"

#include <algorithm>

#include "camera_controls/camera/camera_manager.h"
#include "camera_controls/camera/effect_manager.h"
#include "engine/math/mathf.h"
#include "engine/time/time.h"

namespace game::camera_controls {

void CameraEffect::Start() {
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

void CameraEffect::Delete() {
    if (EffectManager* effects = EffectManager::Instance()) effects->Delete(this);
}

}  // namespace game::camera_controls
