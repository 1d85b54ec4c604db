#pragma once

#include <string>
#include <vector>

#include "engine/json/fields.h"

namespace engine {
class Random;
}

namespace game::missions {

enum class ExtraMissionType { None = 0, KillEnemies = 1, KillBosses = 2, ClearWaves = 3, Survival = 4 };

// One level of the extra-mission ladder: its goal kind and the numbers of that goal.
class ExtraMission {
public:
    ExtraMission() = default;
    // The level's text is the number in decimal.
    ExtraMission(int level, ExtraMissionType type, int enemies, int waves, int time);

    const std::string& GetLevel() const { return level; }
    void SetLevel(std::string text) { level = std::move(text); }
    int GetEnemiesRequire() const { return enemiesRequire; }
    int GetWavesRequire() const { return wavesRequire; }
    float GetSurvivalTime() const { return static_cast<float>(requireSurvivalTimeSecond); }
    // The goal as the level map and the in-run panel show it.
    std::string GetMissionName() const;

    void Visit(engine::Fields& f) {
        f("level", level);
        f("missionType", missionType);
        f("enemiesRequire", enemiesRequire);
        f("wavesRequire", wavesRequire);
        f("requireSurvivalTimeSecond", requireSurvivalTimeSecond);
    }

    std::string level;
    ExtraMissionType missionType = ExtraMissionType::None;
    int enemiesRequire = 0;
    int wavesRequire = 0;
    int requireSurvivalTimeSecond = 0;
};

// The shipped ladder of levels, index = level index.
struct ListExtraMission {
    std::vector<ExtraMission> data;

    // Appends 100 generated levels. Each shuffle of the four kinds gives only its first three
    // to three levels in a row; the fourth kind of a shuffle is never used.
    void Generate(engine::Random& random);
    // Every level's text becomes its 1-based position.
    void Rename();
};

}  // namespace game::missions
