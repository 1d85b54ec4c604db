/*
 * Pulses a panel by watching its image's alpha: Update starts a fade towards one limit, waits
 * until the tween has brought the alpha there, then turns round. Activate and Deactivate switch
 * the panel and the flag that lets Update work.
 */
#include "interface/hud/danger_indicator.h"

#include "engine/core/game_object.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace game::interface {

DangerIndicator* DangerIndicator::Instance() {
    return engine::Instance<DangerIndicator>::Find();
}

DangerIndicator* DangerIndicator::InstanceOrNull() {
    return engine::Instance<DangerIndicator>::Get();
}

bool DangerIndicator::InstanceExists() {
    return engine::Instance<DangerIndicator>::Exists();
}

void DangerIndicator::Awake() {
    engine::Instance<DangerIndicator>::ClaimFirst(*this);
    engine::GameObject* panel = Panel.Get();
    panelImage.Reset(panel != nullptr ? panel->GetComponent<engine::Image>() : nullptr);
    // Without an image the panel can still be shown and hidden; Update simply never pulses it.
    if (!panelImage) engine::Log::Warning("Set panel for danger indicator and check that panel have component 'Image'");
    if (panel != nullptr) panel->SetActive(false);
}

void DangerIndicator::Activate() {
    if (isActive) return;
    isActive = true;
    if (engine::GameObject* panel = Panel.Get()) panel->SetActive(true);
}

void DangerIndicator::Deactivate() {
    if (!isActive) return;
    isActive = false;
    if (engine::GameObject* panel = Panel.Get()) panel->SetActive(false);
}

void DangerIndicator::Update() {
    engine::Image* image = panelImage.Get();
    if (!isActive || image == nullptr) return;
    const float alpha = image->color.a;
    // With limits 0 and 1, reaching 1 while rising flips the direction and starts one fade to 0.
    // In between neither branch runs, so the tween is not restarted every frame.
    if (increase && alpha >= MaxAlpha) {
        increase = false;
        FadeTo(MinAlpha);
    } else if (!increase && alpha <= MinAlpha) {
        increase = true;
        FadeTo(MaxAlpha);
    }
}

void DangerIndicator::FadeTo(float alpha) {
    // Dereferenced below without a test: Update, the one caller, has already checked it.
    engine::Image* image = panelImage.Get();
    engine::Tweens::Kill(image);
    engine::Tweens::FadeGraphic(*image, alpha, Duration);
}

}  // namespace game::interface
