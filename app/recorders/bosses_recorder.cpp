/*
 * Finds boss managers at intervals, follows their health and death on every frame, and counts
 * their attacks from the log when the summary is written. A boss once found stays in seen_ for
 * good, even after its object is gone, so the size of that list is the number spawned.
 */
#include "app/recorders/bosses_recorder.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/json/fields.h"
#include "missions/bosses/boss_hit_entity.h"
#include "missions/bosses/boss_manager.h"

namespace app {

void BossesRecorder::AfterFrame(RecorderContext& context) {
    // A boss lives for a whole mission: a look every half second finds it.
    if (context.frames % 30 == 0) {
        for (game::missions::BossManager* boss : engine::FindObjectsOfType<game::missions::BossManager>()) {
            // The search returns the same boss each time, so one met at frames 30, 60 and 90 is
            // added only once.
            const bool known =
                std::any_of(seen_.begin(), seen_.end(), [&](const Boss& b) { return b.manager.Get() == boss; });
            if (!known) seen_.push_back({engine::Ref<game::missions::BossManager>(boss), false});
        }
    }
    for (Boss& b : seen_) {
        const game::missions::BossManager* boss = b.manager.Get();
        // The dead flag keeps a boss from being counted again on later frames.
        if (boss == nullptr || b.dead || !boss->m_HitEntity) continue;
        // Read before the death check, so the health on the frame of death is included. It starts
        // at 1 and stays there if no boss is found.
        lowestHealth_ = std::min(lowestHealth_, boss->GetHpStatus());
        if (boss->m_HitEntity->IsDead()) {
            b.dead = true;
            ++died_;
        }
    }
}

void BossesRecorder::Write(const RecorderContext& context, engine::Json& s) const {
    auto lines = [&](std::string_view text) {
        int n = 0;
        // The whole message has to equal the text; a longer line that merely contains it does not
        // count.
        for (const auto& e : context.log.Entries()) n += e.message == text ? 1 : 0;
        return n;
    };
    s["bosses"] = {{"spawned", seen_.size()},
                   {"attacks", lines("StartAction")},
                   {"fired", lines("ActionHandler !!!")},
                   {"lowestHealth", std::round(lowestHealth_ * 100) / 100},
                   {"died", died_}};
}

void BossesRecorder::Lines(const engine::Json& s, std::ostream& out) const {
    const auto& b = s["bosses"];
    out << "  bosses: " << b["spawned"] << " spawned played " << b["attacks"] << " attacks and fired " << b["fired"]
        << "; lowest health " << b["lowestHealth"] << ", " << b["died"] << " died\n";
}

}  // namespace app
