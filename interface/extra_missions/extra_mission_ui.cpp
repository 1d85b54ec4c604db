/*
 * Switches a map node between its plain and selected looks, keeping animator and border in step,
 * and reports a press through the showInfo callback. Each change of look kills the running fade
 * before it touches the border.
 */
#include "interface/extra_missions/extra_mission_ui.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game::interface {

namespace {

constexpr float kBorderFadeSeconds = 0.2f;

}  // namespace

void ExtraMissionUI::Awake() {
    if (engine::Button* button = btn.Get()) {
        engine::Ref<ExtraMissionUI> self(this);
        click_ = button->onClick.Join([self] {
            if (self) self->OnPress();
        });
    }
}

void ExtraMissionUI::SetLevel(int level) {
    _level = level;
    SetText(levelNumber, std::to_string(level + 1));
}

void ExtraMissionUI::SetEmptyBorderColor() {
    if (engine::Animator* a = animator.Get()) a->SetEnabled(false);
    StopBorderFade();
    if (engine::Image* border = selectedBorder.Get()) {
        // Zero alpha lets the next ShowSelect fade in from invisible; DisSelect hides the border
        // but leaves its colour alone.
        border->color = {1, 1, 1, 0};
        border->SetEnabled(false);
    }
}

void ExtraMissionUI::DisSelect() {
    if (engine::Animator* a = animator.Get()) a->SetEnabled(false);
    StopBorderFade();
    if (engine::Image* border = selectedBorder.Get()) border->SetEnabled(false);
}

void ExtraMissionUI::ShowSelect() {
    if (engine::Animator* a = animator.Get()) {
        a->SetEnabled(true);
        a->Play("MissionUI");
    }
    StopBorderFade();
    if (engine::Image* border = selectedBorder.Get()) {
        border->SetEnabled(true);
        engine::Tweens::FadeGraphic(*border, 1, kBorderFadeSeconds);
    }
}

void ExtraMissionUI::SetEnableButton(bool value) {
    if (engine::Button* button = btn.Get()) button->SetInteractable(value);
}

void ExtraMissionUI::OnPress() {
    if (engine::Button* button = btn.Get()) button->SetEnabled(false);
    ShowSelect();
    // Calling an empty std::function throws, so a node with no callback set just shows itself
    // selected.
    if (showInfo) showInfo(_level, true);
}

void ExtraMissionUI::StopBorderFade() {
    // The border image is the key: it is the same object that ShowSelect hands to FadeGraphic.
    if (engine::Image* border = selectedBorder.Get()) engine::Tweens::Kill(border);
}

}  // namespace game::interface
