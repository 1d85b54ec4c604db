#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "app/recorders/recorder.h"
#include "engine/core/event.h"

namespace game::player {
class HitEntity;
}

namespace app {

// What the hero's weapons did: shot rays of its guns, reloads, and hits and kills on the
// practice dummies.
class CombatRecorder final : public Recorder {
public:
    void AfterFrame(RecorderContext& context) override;
    void Write(const RecorderContext& context, engine::Json& summary) const override;
    void Lines(const engine::Json& summary, std::ostream& out) const override;

private:
    int shots_ = 0;
    int reloads_ = 0;
    int bulletHits_ = 0;
    int meleeHits_ = 0;
    std::map<uint64_t, engine::Subscription> guns_;
    std::map<uint64_t, bool> recharging_;
    std::vector<engine::Ref<game::player::HitEntity>> dummies_;
    std::vector<engine::Subscription> dummyHits_;
    // Counted as they fall: a later city stands its own dummies up again.
    std::vector<bool> dummyDown_;
    int dummiesPlaced_ = 0;
    int dummiesDown_ = 0;
};

}  // namespace app
