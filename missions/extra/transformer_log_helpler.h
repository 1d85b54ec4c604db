#pragma once

#include <array>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"

namespace game::missions {

// The play statistics of one play section in the city. (The counters the controls feed so far.)
class TransformerLogHelpler : public engine::Behaviour {
public:
    enum class GameMode { FreeMode = 0, ExtraMission = 1 };

    struct SectionLog {
        float beginTimeInSeconds = 0;
        float refreshTimeInSeconds = 0;
        float lastStoredTimeInSeconds = 0;
        float transformToCarTimeInSeconds = 0;
        GameMode gameMode = GameMode::FreeMode;
        float playTimeSeconds = 0;
        float playAsCarTimeInSeconds = 0;
        int totalDiesTimes = 0;
        std::array<int, 5> skills{};
        int useRopeShooter = 0;
        int transformation = 0;
    };

    explicit TransformerLogHelpler(engine::GameObject& owner) : Behaviour(owner) {}

    // The live log, or null.
    static TransformerLogHelpler* Instance() { return engine::Instance<TransformerLogHelpler>::Get(); }

    // Starts a new play section record.
    void Initialize(GameMode mode);
    // Stamps the section with the real time and stores it under "game_log".
    void StoreLog();
    // In free play reports the section to analytics; then clears "game_log" and stops.
    void LogEndSection();
    // One use of the skill of slot skillIndex, 1 to 5 (nothing without a log).
    static void UseSkill(int skillIndex);
    // One rope-shooter press (nothing without a log).
    static void UseRopeShooter();
    // One transformation to car, and when it happened (nothing without a log).
    static void UseTransformation();
    // One death, reported with the minutes since the clock's last restart (nothing without a log).
    static void LogDieTime();
    // The time spent as a car, added and reported (nothing without a log).
    static void LogTransformToRobot();

    GameMode gameMode = GameMode::FreeMode;
    SectionLog log;
    bool startCollectLog = false;

protected:
    void Awake() override;
};

}  // namespace game::missions
