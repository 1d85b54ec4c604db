#pragma once

#include "app/recorders/recorder.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace game::minigame {
class GunScript;
class ZavereDerGameManager;
class ZavereDerLevelObject;
}  // namespace game::minigame

namespace app {

// The wave-shooter: levels won and lost, gems it paid into the wallet and took for upgrades,
// the gun's shots and the enemies killed, over every visit of its scene.
class MiniGameRecorder final : public Recorder {
public:
    void AfterFrame(RecorderContext& context) override;
    void Write(const RecorderContext& context, engine::Json& summary) const override;
    void Lines(const engine::Json& summary, std::ostream& out) const override;

private:
    engine::Ref<game::minigame::ZavereDerGameManager> manager_;
    engine::Ref<game::minigame::GunScript> gun_;
    engine::Ref<game::minigame::ZavereDerLevelObject> level_;
    engine::Subscription payments_;
    bool finished_ = false;
    int visits_ = 0;
    int won_ = 0;
    int lost_ = 0;
    int gemsPaid_ = 0;
    int gemsSpent_ = 0;
    int shots_ = 0;
    int gunShots_ = 0;
    int kills_ = 0;
    int levelKills_ = 0;
};

}  // namespace app
