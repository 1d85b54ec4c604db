/*
 * Runs the time limit of a quest on physics steps and fails the quest once the time has run out.
 * StartCountdown arms the state and shows the text, FixedUpdate lowers the remaining time and
 * redraws, and EndCountdown clears the state and hides the text. The quest is held as a plain
 * pointer, so it must stay alive until the countdown ends or QwestCanceled drops it.
 */
#include "missions/quests/qwest_timer_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"
#include "interface/helpful_ads/helpfull_ads_manager.h"
#include "interface/log/in_game_log_manager.h"
#include "missions/quests/game_event_manager.h"

namespace game::missions {

QwestTimerManager* QwestTimerManager::Instance() {
    QwestTimerManager* timer = engine::Instance<QwestTimerManager>::Get();
    if (timer == nullptr) engine::Log::Error("Qwest Timer Manager not found!");
    return timer;
}

QwestTimerManager* QwestTimerManager::InstanceOrNull() {
    return engine::Instance<QwestTimerManager>::Get();
}

bool QwestTimerManager::InstanceExists() {
    return engine::Instance<QwestTimerManager>::Exists();
}

void QwestTimerManager::StartCountdown(float timerValue, Qwest* qwest) {
    currentTimerValue = timerValue;
    maxTimerValue = timerValue;
    currentQwest = qwest;
    countdown = true;
    // No real minute count is negative, so -1 makes RefreshDisplay write the text even if the new
    // time equals the last one shown.
    displayedMin = -1;
    RefreshDisplay();
    ShowText(true);
}

void QwestTimerManager::EndCountdown() {
    countdown = false;
    if (TimerText) TimerText->SetText("");
    currentQwest = nullptr;
    currentTimerValue = 0;
    displayedMin = 0;
    displayedSec = 0;
    ShowText(false);
}

// procent is a fraction, not a percentage: 0.25 of a 90 s start adds 22.5 s, logged as "22". The
// maximum stays as it was, so repeated bonuses do not grow.
void QwestTimerManager::AddAdditionalTimeOfProcentMaxTime(float procent) {
    const float added = maxTimerValue * procent;
    currentTimerValue += added;
    if (interface::InGameLogManager* log = interface::InGameLogManager::InstanceOrNull()) {
        log->RegisterNewMessage(interface::MessageType::AddQuestTime, std::to_string(static_cast<int>(added)));
    }
}

void QwestTimerManager::QwestCanceled(Qwest* qwest) {
    if (qwest != nullptr && qwest == currentQwest) EndCountdown();
}

void QwestTimerManager::FixedUpdate() {
    if (!countdown) return;
    if (currentTimerValue > 0) {
        currentTimerValue -= engine::Time::DeltaTime();
        if (currentTimerValue < 5) {
            // Only where the offers exist; the offer manager decides whether one shows.
            if (auto* offers = interface::HelpfullAdsManager::InstanceOrNull()) {
                offers->OfferAssistance(interface::HelpfullAdsType::Time, nullptr);
            }
        }
        RefreshDisplay();
        return;
    }
    // Reached on the step after the time hits zero, so time added in between still saves the
    // quest. The failure goes first because EndCountdown clears currentQwest.
    if (GameEventManager* quests = GameEventManager::Instance()) quests->QwestFailed(currentQwest);
    EndCountdown();
}

void QwestTimerManager::RefreshDisplay() {
    // The last step can overshoot below zero; clamping shows 00:00. For example, 125.7 s gives 2
    // and 5, shown as "02:05".
    const float remaining = std::max(0.0f, currentTimerValue);
    const float minutes = std::floor(remaining / 60);
    const float seconds = std::floor(std::fmod(remaining, 60.0f));
    if (minutes == displayedMin && seconds == displayedSec) return;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(minutes), static_cast<int>(seconds));
    if (TimerText) TimerText->SetText(text);
    displayedMin = minutes;
    displayedSec = seconds;
}

void QwestTimerManager::ShowText(bool show) {
    if (TimerText) TimerText->GetGameObject().SetActive(show);
}

}  // namespace game::missions
