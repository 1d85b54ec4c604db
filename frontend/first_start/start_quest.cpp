/*
 * Runs a year picker that opens once and closes itself. Awake wires the three buttons; the two
 * arrow handlers move currValue and redraw it through SetYear. OnEnable starts two timers side by
 * side, one that closes the popup and one that reveals the confirm button. The button and the
 * timer both end in ClosePopup, which writes the default shop record over the stored one.
 */
#include "frontend/first_start/start_quest.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frontend/menu/data_manager.h"
#include "items_shop/ab_test/ab_test_configure.h"
#include "services/common/player_prefs_util.h"

namespace game::frontend {

namespace {

void Bind(const engine::Ref<engine::Button>& ref, StartQuest& popup, void (StartQuest::*action)()) {
    engine::Button* button = ref.Get();
    if (button == nullptr) return;
    engine::Ref<StartQuest> self(&popup);
    // Holds a Ref, not a raw pointer, so a click after the popup is gone does nothing.
    button->onClick.AddListener([self, action] {
        if (StartQuest* p = self.Get()) (p->*action)();
    });
}

void Write(const engine::Ref<engine::Text>& text, int32_t year) {
    if (engine::Text* t = text.Get()) t->SetText(std::to_string(year));
}

}  // namespace

void StartQuest::Awake() {
    Bind(preBtn, *this, &StartQuest::PreClick);
    Bind(nextBtn, *this, &StartQuest::NextClick);
    Bind(confirmBtn, *this, &StartQuest::CloseClick);
    SetYear();
}

void StartQuest::OnEnable() {
    if (engine::RectTransform* panel = content.Get()) {
        engine::Vector2 at = panel->AnchoredPosition();
        // Taking the magnitude first makes this repeatable: x = -300 gives 300 with the flag set
        // and -300 without, however often the popup is enabled.
        at.x = items_shop::ABTestConfigure::CfAdsRect() ? std::fabs(at.x) : -std::fabs(at.x);
        panel->SetAnchoredPosition(at);
    }
    Invoke("ClosePopup", kCloseAfterSeconds, [this] { ClosePopup(); });
    StartRoutine(ShowConfirmLater());
    services::PlayerPrefsUtil::SetCheckFistQuest(1);
}

engine::Routine StartQuest::ShowConfirmLater() {
    if (engine::Button* confirm = confirmBtn.Get()) confirm->GetGameObject().SetActive(false);
    co_await engine::WaitForSeconds{kConfirmAfterSeconds};
    if (engine::Button* confirm = confirmBtn.Get()) confirm->GetGameObject().SetActive(true);
}

void StartQuest::SetYear() {
    Write(preYearTxt, currValue - 1);
    Write(currYearTxt, currValue);
    Write(nextYearTxt, currValue + 1);
}

void StartQuest::PreClick() {
    // std::clamp needs low <= high, so a maxValue below minValue pins the year to minValue.
    currValue = std::clamp(currValue - 1, minValue, std::max(minValue, maxValue));
    SetYear();
}

void StartQuest::NextClick() {
    currValue = std::clamp(currValue + 1, minValue, std::max(minValue, maxValue));
    SetYear();
}

void StartQuest::CloseClick() {
    services::PlayerPrefsUtil::SetCheckFistQuest(1);
    ClosePopup();
}

void StartQuest::ClosePopup() {
    DataManager::Instance()->LoadDefaultData();
    GetGameObject().SetActive(false);
    // After a confirm click the timed close is still pending and would reset the shop record
    // again.
    CancelInvoke("ClosePopup");
}

}  // namespace game::frontend
