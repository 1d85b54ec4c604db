/*
 * Gives the slider the range 180 to 650 and keeps it on the stored far clip, at Awake and after
 * each quality change. Moves of the slider come back through ChangeValue.
 */
#include "core/quality/quality_slider.h"

#include "engine/core/game_object.h"

namespace game::core {

void QualitySlider::Awake() {
    if (!slider) slider.Reset(GetGameObject().GetComponentInChildren<engine::Slider>(true));
    if (engine::Slider* s = slider.Get()) {
        const float minClip = static_cast<float>(QualityManager::LowQualityClipPlane);
        const float maxClip = static_cast<float>(QualityManager::UltraQualityClipPlane);
        // The order keeps the stored value from being clamped by a stale limit.
        if (s->Value() < minClip) {
            s->SetMaxValue(maxClip);
            Refresh();
            s->SetMinValue(minClip);
        } else {
            s->SetMinValue(minClip);
            Refresh();
            s->SetMaxValue(maxClip);
        }
    }
    listener = QualityManager::updateQuality().Join([this] { Refresh(); });
}

void QualitySlider::Refresh() {
    // Set without notifying, so a refresh isn't taken for a move by the player and sent to
    // ChangeValue.
    if (engine::Slider* s = slider.Get()) s->SetValueWithoutNotify(static_cast<float>(QualityManager::FarClipPlane()));
}

void QualitySlider::ChangeValue(float value) {
    if (ApplyNow) {
        // Here the slider's position is not used: the clip comes from the level, for example 104
        // at level 8.
        if (QualityManager::InstanceExists()) QualityManager::Instance().ChangeCameraCliping();
        return;
    }
    QualityManager::SetFarClipPlane(static_cast<int32_t>(value));
}

}  // namespace game::core
