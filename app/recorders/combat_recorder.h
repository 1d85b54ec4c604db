#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/recorders/recorder.h"
#include "engine/core/event.h"

namespace game::player {
class HitEntity;
}

namespace app {

// What the hero's weapons did: shot rays of its guns (and by gun, with the launches of its
// launchers, which fire no ray), reloads, and hits and kills on the practice dummies.
class CombatRecorder final : public Recorder {
public:
    void AfterFrame(RecorderContext& context) override;
    void Write(const RecorderContext& context, engine::Json& summary) const override;
    void Lines(const engine::Json& summary, std::ostream& out) const override;

private:
    int shots_ = 0;
    // By the gun's name: its shot rays, or a launcher's launches (each a round out of its cartridge).
    std::map<std::string, int> shotsByWeapon_;
    std::map<uint64_t, int> launcherLoaded_;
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
