#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/routines/routine.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace game::frontend {

// The first-start popup over the splash: a wheel of three years and a confirm button that
// appears after a while. The splash shows it on the very first run only: it sets the stored
// "check_first_quest" as soon as it opens. It closes on confirm or by itself after 15 s, and
// closing resets the hero shop's saved progress to its defaults. The year is kept nowhere.
class StartQuest : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    static constexpr float kCloseAfterSeconds = 15;
    static constexpr float kConfirmAfterSeconds = 3;

    // The three texts show currValue - 1, currValue and currValue + 1.
    void SetYear();
    // One year back or on, within minValue and maxValue.
    void PreClick();
    void NextClick();
    // Stores "check_first_quest" 1 and closes.
    void CloseClick();
    // Resets the shop progress to its defaults, hides the popup and cancels the pending close.
    void ClosePopup();

    // ---- Scene data ----
    int32_t minValue = 0;
    int32_t maxValue = 0;
    // The year shown.
    int32_t currValue = 2000;
    engine::Ref<engine::Button> preBtn;
    engine::Ref<engine::Button> nextBtn;
    engine::Ref<engine::Button> confirmBtn;
    engine::Ref<engine::Text> preYearTxt;
    engine::Ref<engine::Text> currYearTxt;
    engine::Ref<engine::Text> nextYearTxt;
    // The popup's panel, kept on the side away from the rectangle banner.
    engine::Ref<engine::RectTransform> content;

protected:
    // Binds the buttons and shows the years.
    void Awake() override;
    // Faces away from the banner, schedules the close, holds the confirm button back, and
    // stores "check_first_quest" 1.
    void OnEnable() override;

private:
    engine::Routine ShowConfirmLater();
};

}  // namespace game::frontend
