/*
 * Turns a stat's current and max values into a slider position and a text, and blinks when the
 * stat changes. Awake looks up the image and animator that Blink needs and logs what it cannot
 * find. A blink asked for while the bar is inactive is remembered and played by OnEnable.
 */
#include "player/progress/stat_bar.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace game::player {

namespace {
// The shortest form of a number: whole numbers without decimals.
std::string Shortest(float value) {
    // Without this branch to_chars may choose the shorter scientific form, such as "1e+05" for
    // 100000.
    if (std::trunc(value) == value && std::fabs(value) < 2e9f) return std::to_string(static_cast<long long>(value));
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
}
}  // namespace

// The slider is looked up on first use and then kept. A failed lookup is not remembered, so the
// next call searches and logs again, and callers have to check for null.
engine::Slider* StatBar::Slider() {
    if (!slider) {
        slider.Reset(GetGameObject().GetComponent<engine::Slider>());
        if (!slider) {
            engine::Log::Error("Can't find Slider");
            SetEnabled(false);
        }
    }
    return slider.Get();
}

void StatBar::Awake() {
    if (DoSetColor) {
        engine::Slider* s = GetGameObject().GetComponent<engine::Slider>();
        engine::RectTransform* fillArea = s != nullptr ? s->fillRect.Get() : nullptr;
        if (fillArea == nullptr) {
            engine::Log::Error("Can't set the color because fillRect is null");
        } else if (engine::Image* image = fillArea->GetGameObject().GetComponent<engine::Image>()) {
            fillImage.Reset(image);
            image->color = BarColor;
        } else {
            engine::Log::Error("Can't set the color because can't find Image");
        }
    }
    if (!BlinkingAnimator) BlinkingAnimator.Reset(GetGameObject().GetComponentInChildren<engine::Animator>(true));
    if (!BlinkingAnimator) {
        engine::Log::Error("Can't find blinkingAnimator");
    } else {
        blinkingImage.Reset(BlinkingAnimator->GetGameObject().GetComponent<engine::Image>());
        if (!blinkingImage) engine::Log::Error("Can't find blinkingImage");
    }
    CharacterStatDisplay::Awake();
}

void StatBar::OnEnable() {
    if (!delayedBlink) return;
    // Cleared before the call because Blink sets it again if the bar is still not active. Several
    // blinks missed while hidden play as one.
    delayedBlink = false;
    if (engine::Image* image = blinkingImage.Get()) Blink(image->color);
}

void StatBar::UpdateDisplayValue() {
    // A max of 0 would divide by zero, so it counts as empty. With current 30, max 120 and
    // fillAmountPercent 0.5, dx is 0.25 and the slider gets 0.125.
    dx = max != 0 ? std::clamp(current / max, 0.0f, 1.0f) : 0.0f;
    if (engine::Slider* s = Slider()) s->SetValue(fillAmountPercent * dx);
    engine::Text* text = displayText.Get();
    if (text == nullptr) return;
    const StatBar* top = topLayer.Get();
    if ((top != nullptr && top->Current() != 0) || (prefix == "Armor" && current == 0)) {
        shownText.clear();
    } else {
        shownText = prefix + Shortest(current) + "/" + Shortest(max);
    }
    text->SetText(shownText);
}

void StatBar::Blink(engine::Color color) {
    engine::Animator* animator = BlinkingAnimator.Get();
    engine::Image* image = blinkingImage.Get();
    if (animator == nullptr || image == nullptr) return;
    // The alpha passed in is ignored and 0 is used; without DoSetColor the whole colour argument
    // has no effect.
    if (DoSetColor) image->color = {color.r, color.g, color.b, 0};
    if (IsActiveAndEnabled()) {
        if (animator->IsInitialized()) animator->SetTrigger("Blink");
        ++blinks;
    } else {
        delayedBlink = true;
    }
}

void StatBar::OnChanged(float) {
    // The amount is not looked at, so gains and losses blink alike.
    if (DoBlink) Blink(BarColor);
}

}  // namespace game::player
