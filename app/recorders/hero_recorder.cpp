/*
 * Measures the hero's movement from one frame to the next and publishes the current body in the
 * shared context. Distance and swimming are sampled in AfterFrame, while jumps arrive through the
 * animation controller's event, joined again for each new body. Totals carry over from body to
 * body.
 */
#include "app/recorders/hero_recorder.h"

#include <cmath>
#include <ostream>

#include "engine/core/world.h"
#include "engine/json/fields.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"
#include "player/movement/animation_controller.h"

namespace app {

void HeroRecorder::AfterFrame(RecorderContext& context) {
    game::player::PlayerManager* players = game::player::PlayerManager::Instance();
    game::player::Player* body = players != nullptr ? players->Player.Get() : nullptr;
    if (body == nullptr) return;
    game::player::AnimationController* controller = body->animController.Get();
    const engine::Vector3 at = body->GetTransform().Position();
    if (context.hero.Get() != body) {
        context.hero.Reset(body);
        // Measuring starts at the new body's position, so the gap between two bodies is not
        // counted as walking.
        last_ = at;
        if (controller != nullptr) jump_ = controller->JumpEvent.Join([this] { ++jumps_; });
    }
    if (!body->GetGameObject().ActiveInHierarchy()) return;
    const float dx = at.x - last_.x;
    const float dz = at.z - last_.z;
    if (controller != nullptr && controller->AnimOnGround && !body->IsSwimming) {
        // Height is ignored: a step of 0.3 along x and 0.4 along z adds 0.5, however steep the
        // ground.
        distanceOnFoot_ += std::sqrt(dx * dx + dz * dz);
    }
    if (body->IsSwimming) ++swimFrames_;
    // Also updated in the air and in the water, so that movement is not added in one piece on
    // landing.
    last_ = at;
}

void HeroRecorder::Write(const RecorderContext& context, engine::Json& s) const {
    engine::Json hero = engine::Json::object();
    hero["distanceOnFoot"] = std::round(distanceOnFoot_ * 100) / 100;
    hero["jumps"] = jumps_;
    hero["secondsSwimming"] = Seconds(swimFrames_, context.world.time.frameStep);
    const game::player::Player* body = context.hero.Get();
    // With the body gone, the last sampled position stands in.
    hero["position"] = TenthsOf(body != nullptr ? body->GetTransform().Position() : last_);
    s["hero"] = hero;
}

void HeroRecorder::Lines(const engine::Json& s, std::ostream& out) const {
    const auto& h = s["hero"];
    out << "  hero: " << h["distanceOnFoot"] << " m on foot, " << h["jumps"] << " jumps, " << h["secondsSwimming"]
        << " s swimming; at " << h["position"].dump() << "\n";
}

}  // namespace app
