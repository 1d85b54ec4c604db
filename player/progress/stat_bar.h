#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "player/progress/character_stat_display.h"

namespace engine {
class Animator;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game::player {

// A stat shown as a slider with an optional "current/max" text and a blink on change.
class StatBar : public CharacterStatDisplay {
public:
    using CharacterStatDisplay::CharacterStatDisplay;

    // The slider on the bar's object; logs "Can't find Slider" and disables the bar without one.
    engine::Slider* Slider();
    void Blink(engine::Color color);
    void BlinkRed() { Blink({1, 0, 0, 1}); }
    void BlinkGreen() { Blink({0, 1, 0, 1}); }
    void UpdateDisplayValue() override;
    void OnChanged(float amount) override;

    // The text shown, empty when hidden.
    const std::string& DisplayedText() const { return shownText; }
    float dxValue() const { return dx; }
    // How many blinks have fired.
    int BlinkCount() const { return blinks; }

    bool DoSetColor = false;
    engine::Color BarColor{1, 1, 1, 1};
    float fillAmountPercent = 1;
    bool DoBlink = true;
    engine::Ref<engine::Animator> BlinkingAnimator;
    engine::Ref<engine::Text> displayText;
    std::string prefix;
    engine::Ref<StatBar> topLayer;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Image> blinkingImage;
    bool delayedBlink = false;
    int blinks = 0;
    float dx = 0;
    std::string shownText;
};

}  // namespace game::player
