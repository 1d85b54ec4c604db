#pragma once

#include "app/recorders/recorder.h"
#include "engine/core/event.h"

namespace game::missions {
class Warning;
}

namespace app {

// The toilet enemies: kills the player made (bosses and those of the invasion apart), the most
// patrolling and chasing or attacking at once, and the wave banners shown.
class EnemiesRecorder final : public Recorder {
public:
    EnemiesRecorder();

    void AfterFrame(RecorderContext& context) override;
    void Write(const RecorderContext& context, engine::Json& summary) const override;
    void Lines(const engine::Json& summary, std::ostream& out) const override;

private:
    int kills_ = 0;
    int bossKills_ = 0;
    int invasionKills_ = 0;
    int mostPatrolling_ = 0;
    int mostHunting_ = 0;
    int banners_ = 0;
    int lastBanner_ = -1;
    // Each city's HUD counts its own banners.
    engine::Ref<const game::missions::Warning> bannersOf_;
    int earlierBanners_ = 0;
    engine::Subscription kill_;
};

}  // namespace app
