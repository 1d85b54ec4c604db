/*
 * Builds a random ladder of extra missions and words each goal for display. Generate picks the
 * kind of each level from a shuffle and Make draws its numbers from a band that depends on the
 * level, so the result rests on the order of calls to the Random passed in. Levels are numbered
 * from 0 while generating; Rename then turns their texts into positions counted from 1.
 */
#include "missions/extra/extra_mission.h"

#include <array>
#include <utility>

#include "engine/math/random.h"

namespace game::missions {

ExtraMission::ExtraMission(int level, ExtraMissionType type, int enemies, int waves, int time)
    : level(std::to_string(level)),
      missionType(type),
      enemiesRequire(enemies),
      wavesRequire(waves),
      requireSurvivalTimeSecond(time) {}

namespace {

// Replaces the first {0}, then the first {1}, in the text as it stands by then. A placeholder that
// is absent is skipped.
std::string Fill(std::string text, const std::string& first, const std::string& second = {}) {
    if (size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, first);
    if (size_t at = text.find("{1}"); at != std::string::npos) text.replace(at, 3, second);
    return text;
}

// Whole numbers from min to max, both ends included.
int Between(engine::Random& random, int min, int max) {
    // Range leaves out its upper end, hence the + 1: Between(15, 19) asks for Range(15, 20) and
    // can return 19.
    return random.Range(min, max + 1);
}

ExtraMission Make(engine::Random& random, int L, ExtraMissionType type) {
    switch (type) {
        case ExtraMissionType::KillEnemies: {
            int enemies = 0;
            // These bands include their upper level, unlike those of the other kinds: at L = 10
            // this kind still draws 15 to 19 enemies, while KillBosses has already moved on to 2
            // to 3 bosses.
            if (L <= 10)
                enemies = Between(random, 15, 19);
            else if (L <= 20)
                enemies = Between(random, 20, 29);
            else if (L <= 30)
                enemies = Between(random, 50, 79);
            else if (L <= 40)
                enemies = Between(random, 80, 99);
            else if (L <= 50)
                enemies = Between(random, 100, 119);
            else
                enemies = Between(random, 100, 149);
            return {L, type, enemies, 0, 0};
        }
        case ExtraMissionType::KillBosses: {
            // Stays 9 from level 60 on, with no random draw.
            int bosses = 9;
            if (L < 10)
                bosses = 1;
            else if (L < 20)
                bosses = Between(random, 2, 3);
            else if (L < 30)
                bosses = Between(random, 2, 4);
            else if (L < 40)
                bosses = Between(random, 3, 5);
            else if (L < 50)
                bosses = Between(random, 5, 6);
            else if (L < 60)
                bosses = Between(random, 7, 8);
            return {L, type, bosses, 0, 0};
        }
        case ExtraMissionType::ClearWaves: {
            // Fewest and most enemies, then fewest and most waves; these first values serve level
            // 50 and up. At L = 25 the row is {7, 14, 3, 6}: 7 to 14 enemies and 3 to 6 waves.
            std::array<int, 4> r{7, 17, 6, 11};
            if (L < 10)
                r = {5, 6, 1, 2};
            else if (L < 20)
                r = {5, 9, 1, 3};
            else if (L < 30)
                r = {7, 14, 3, 6};
            else if (L < 40)
                r = {7, 13, 4, 8};
            else if (L < 50)
                r = {8, 15, 5, 9};
            // Enemies are drawn before waves; swapping the two lines would change the ladder a
            // given random state produces.
            const int enemies = Between(random, r[0], r[1]);
            const int waves = Between(random, r[2], r[3]);
            return {L, type, enemies, waves, 0};
        }
        case ExtraMissionType::Survival: {
            int seconds = 0;
            if (L < 10)
                seconds = Between(random, 45, 49);
            else if (L < 20)
                seconds = Between(random, 60, 79);
            else if (L < 30)
                seconds = Between(random, 80, 99);
            else if (L < 40)
                seconds = Between(random, 100, 129);
            else
                seconds = Between(random, 130, 149);
            // Time is the goal here; the 30 is an enemy count that
            // ExtraMissionGamePlay::GetRequireEnemies hands on unchanged.
            return {L, type, 30, 0, seconds};
        }
        case ExtraMissionType::None:
            break;
    }
    return {};
}

std::array<ExtraMissionType, 4> Shuffled(engine::Random& random) {
    std::array<ExtraMissionType, 4> kinds{ExtraMissionType::KillEnemies, ExtraMissionType::KillBosses,
                                          ExtraMissionType::ClearWaves, ExtraMissionType::Survival};
    // Each place swaps with itself or a later one, which makes all orders equally likely. Drawing
    // from 0 to 3 every time would favour some orders.
    for (int i = 0; i < 4; ++i)
        std::swap(kinds[static_cast<size_t>(i)], kinds[static_cast<size_t>(Between(random, i, 3))]);
    return kinds;
}

}  // namespace

std::string ExtraMission::GetMissionName() const {
    switch (missionType) {
        case ExtraMissionType::KillEnemies:
            // Make gives kill goals a time of 0, so the timed wording applies to missions filled
            // in another way.
            if (requireSurvivalTimeSecond != 0)
                return Fill("Kill {0} enemies in {1} seconds", std::to_string(enemiesRequire),
                            std::to_string(requireSurvivalTimeSecond));
            return Fill("Kill {0} enemies", std::to_string(enemiesRequire));
        case ExtraMissionType::KillBosses:
            return Fill("Kill {0} bosses", std::to_string(enemiesRequire));
        case ExtraMissionType::ClearWaves:
            return Fill("Clear {0} waves", std::to_string(wavesRequire));
        case ExtraMissionType::Survival:
            return Fill("Survival {0} seconds", std::to_string(requireSurvivalTimeSecond));
        case ExtraMissionType::None:
            break;
    }
    return "Quest";
}

void ListExtraMission::Generate(engine::Random& random) {
    std::array<ExtraMissionType, 4> kinds = Shuffled(random);
    size_t position = 0;
    for (int L = 0; L < 100; ++L) {
        // A new shuffle comes at L = 3, 6, 9 and so on. It ignores the one before, so the same
        // kind can stand on both sides of that border.
        if (position >= kinds.size() - 1) {
            kinds = Shuffled(random);
            position = 0;
        }
        data.push_back(Make(random, L, kinds[position]));
        ++position;
    }
}

void ListExtraMission::Rename() {
    // A freshly generated first level changes from "0" to "1".
    for (size_t i = 0; i < data.size(); ++i) data[i].SetLevel(std::to_string(i + 1));
}

}  // namespace game::missions
