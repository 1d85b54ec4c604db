#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/json/fields.h"

namespace game::missions {

// The play statistics of one play section in the city, kept under "game_log" so that a section
// cut short is still reported at the next start.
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
        std::vector<int> skills = std::vector<int>(5, 0);
        int useRopeShooter = 0;
        int transformation = 0;

        void Visit(engine::Fields& f) {
            f("beginTimeInSeconds", beginTimeInSeconds);
            f("refreshTimeInSeconds", refreshTimeInSeconds);
            f("lastStoredTimeInSeconds", lastStoredTimeInSeconds);
            f("transformToCarTimeInSeconds", transformToCarTimeInSeconds);
            f("gameMode", gameMode);
            f("playTimeSeconds", playTimeSeconds);
            f("playAsCarTimeInSeconds", playAsCarTimeInSeconds);
            f("totalDiesTimes", totalDiesTimes);
            f("skills", skills);
            f("useRopeShooter", useRopeShooter);
            f("transformation", transformation);
        }
    };

    static constexpr const char* GameLogKey = "game_log";

    explicit TransformerLogHelpler(engine::GameObject& owner) : Behaviour(owner) {}

    // The live log, or null.
    static TransformerLogHelpler* Instance() { return engine::Instance<TransformerLogHelpler>::Get(); }
    static TransformerLogHelpler* InstanceOrNull() { return engine::Instance<TransformerLogHelpler>::Get(); }
    static bool InstanceExists() { return engine::Instance<TransformerLogHelpler>::Exists(); }

    // Starts a new play section record.
    void Initialize(GameMode mode);
    // Stamps the section with the real time and stores it under "game_log".
    void StoreLog();
    // In free play reports the section to analytics; then clears "game_log" and stops.
    void LogEndSection();
    bool IsFreeMode() const { return gameMode == GameMode::FreeMode; }
    // The bucket of the time played as a car ("00" under 0.1 min, "01" under 1, then minutes).
    std::string GetTotalPlayAsCarTime() const;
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
    // A second-chance offer, reported with the minutes of the current life (nothing without a log).
    static void LogShowSecondChance();
    // Sections reported since start-up (a pending one from an earlier run included).
    static int ReportedSections();

    GameMode gameMode = GameMode::FreeMode;
    SectionLog log;
    bool startCollectLog = false;
    float delayUpdateTime = 0;
    float configDelayUpdateTime = 30;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace game::missions
