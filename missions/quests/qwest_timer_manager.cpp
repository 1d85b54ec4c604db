#include "missions/quests/qwest_timer_manager.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"
#include "interface/helpful_ads/helpfull_ads_manager.h"
#include "interface/log/in_game_log_manager.h"
#include "missions/quests/game_event_manager.h"

namespace game::missions {
namespace {

// Below this many seconds the player is offered more time for an ad.
constexpr float kTimeAssistanceBelow = 5;

// At least two digits, the sign before them ("05", "-01").
std::string TwoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, value < 0 ? "-%02d" : "%02d", value < 0 ? -value : value);
    return text;
}

}  // namespace

void QwestTimerManager::StartCountdown(float timerValue, Qwest* qwest) {
    currentTimerValue = timerValue;
    maxTimerValue = timerValue;
    currentQwest = qwest;
    countdown = true;
    RefreshDisplay();
    ShowText(true);
}

void QwestTimerManager::EndCountdown() {
    countdown = false;
    if (engine::Text* text = TimerText.Get()) text->SetText("");
    currentQwest = nullptr;
    currentTimerValue = 0;
    displayedMin = 0;
    displayedSec = 0;
    ShowText(false);
}

void QwestTimerManager::AddAdditionalTime(float value) {
    currentTimerValue += value;
}

void QwestTimerManager::AddAdditionalTimeOfProcentMaxTime(float procent) {
    const float added = maxTimerValue * procent;
    currentTimerValue += added;
    if (interface::InGameLogManager* log = interface::InGameLogManager::Instance()) {
        log->RegisterNewMessage(interface::MessageType::AddQuestTime, std::to_string(static_cast<int>(added)));
    }
}

void QwestTimerManager::QwestCanceled(Qwest* qwest) {
    if (countdown && qwest != nullptr && qwest == currentQwest) EndCountdown();
}

void QwestTimerManager::FixedUpdate() {
    if (!countdown) return;
    if (currentTimerValue > 0) {
        currentTimerValue -= engine::Time::DeltaTime();
        // The offer manager decides whether an offer actually shows.
        if (currentTimerValue < kTimeAssistanceBelow) {
            if (interface::HelpfullAdsManager* helps = engine::Instance<interface::HelpfullAdsManager>::Get()) {
                helps->OfferAssistance(interface::HelpfullAdsType::Time, nullptr);
            }
        }
        RefreshDisplay();
        return;
    }
    if (GameEventManager* quests = GameEventManager::Instance()) quests->QwestFailed(currentQwest);
    EndCountdown();
}

void QwestTimerManager::RefreshDisplay() {
    const float minutes = std::floor(currentTimerValue / 60);
    const float seconds = std::floor(std::fmod(currentTimerValue, 60.0f));
    if (minutes == displayedMin && seconds == displayedSec) return;
    if (engine::Text* text = TimerText.Get()) {
        text->SetText(TwoDigits(static_cast<int>(minutes)) + ":" + TwoDigits(static_cast<int>(seconds)));
    }
    displayedMin = minutes;
    displayedSec = seconds;
}

void QwestTimerManager::ShowText(bool show) {
    if (engine::Text* text = TimerText.Get()) text->GetGameObject().SetActive(show);
}

}  // namespace game::missions
