#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"

namespace engine {
class Text;
}

namespace game::missions {

class Qwest;

// The countdown of the one timed quest; at zero the quest fails.
class QwestTimerManager : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The scene's countdown; null, and an error in the log, when the scene has none.
    static QwestTimerManager* Instance();
    static QwestTimerManager* InstanceOrNull();
    static bool InstanceExists();

    void StartCountdown(float timerValue, Qwest* qwest);
    void EndCountdown();
    void AddAdditionalTime(float value) { currentTimerValue += value; }
    // Adds that share of the starting time and says so in the message log.
    void AddAdditionalTimeOfProcentMaxTime(float procent);
    // Stops the countdown when it counts that quest.
    void QwestCanceled(Qwest* qwest);

    engine::Ref<engine::Text> TimerText;
    bool countdown = false;
    float currentTimerValue = 0;
    float maxTimerValue = 0;
    Qwest* currentQwest = nullptr;
    float displayedMin = 0;
    float displayedSec = 0;

protected:
    void Awake() override { engine::Instance<QwestTimerManager>::Claim(*this); }
    void FixedUpdate() override;

private:
    void RefreshDisplay();
    void ShowText(bool show);
};

}  // namespace game::missions
