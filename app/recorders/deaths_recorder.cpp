/*
 * Follows the hero's deaths and resurrections through two events of the die manager: totals add
 * up, while cause, places, cost and payment describe the latest one. The first AfterFrame that
 * finds a manager joins both handlers, and later frames only wait for a pending cost to be
 * settled. Write stores the figures under "death", and Lines prints them from that JSON, so Write
 * has to come first.
 */
#include "app/recorders/deaths_recorder.h"

#include <ostream>

#include "engine/core/game_object.h"
#include "engine/json/fields.h"
#include "engine/math/mathf.h"
#include "player/body/player.h"
#include "player/body/player_die_manager.h"
#include "player/progress/player_info_manager.h"
#include "vocabulary/player/damage_type.h"

namespace app {
namespace {

const char* DamageName(game::player::DamageType type) {
    using game::player::DamageType;
    switch (type) {
        case DamageType::Instant:
            return "Instant";
        case DamageType::MeleeHit:
            return "MeleeHit";
        case DamageType::Bullet:
            return "Bullet";
        case DamageType::Explosion:
            return "Explosion";
        case DamageType::Water:
            return "Water";
        case DamageType::Collision:
            return "Collision";
        case DamageType::Energy:
            return "Energy";
        case DamageType::Skill:
            return "Skill";
    }
    // A value that matches no case ends up here and is reported as Instant, so the caller gets a
    // usable string whatever the value.
    return "Instant";
}

// The name of the resurrection point nearest to a position, or "where it lay".
std::string NearestPoint(const game::player::PlayerDieManager& deaths, engine::Vector3 at) {
    std::string name = "where it lay";
    float best = 1.0f;  // a point counts when the hero stands on it
    auto consider = [&](const engine::Transform* point) {
        if (point == nullptr) return;
        const float d = engine::Distance(point->Position(), at);
        // The comparison is strict, so a point exactly 1 unit away does not count and the first of
        // two equally near points wins. With the hospital at 0.8 and the police at 0.3, the
        // hospital is taken first and then replaced, since 0.3 < 0.8.
        if (d < best) {
            best = d;
            name = point->GetGameObject().Name();
        }
    };
    consider(deaths.HospitalRessurectPoint.Get());
    consider(deaths.PoliceRessurectPoint.Get());
    for (const auto& port : deaths.Ports) consider(port.Get());
    return name;
}

}  // namespace

void DeathsRecorder::AfterFrame(RecorderContext&) {
    using game::player::PlayerInfoManager;
    game::player::PlayerDieManager* manager = game::player::PlayerDieManager::Instance();
    if (manager == nullptr) return;
    // The flag keeps both handlers to a single join, made on the first frame with a manager.
    if (!joined_) {
        joined_ = true;
        engine::Ref<game::player::PlayerDieManager> ref(manager);
        died_ = manager->PlayerDiedEvent.Join([this, ref](float) {
            // Counted before the body is looked up, so a death without a body still raises the
            // total but leaves the previous place and cause standing.
            ++deaths_;
            const game::player::Player* body = ref ? ref->player() : nullptr;
            if (body == nullptr) return;
            diedAt_ = body->GetTransform().Position();
            killedBy_ = DamageName(body->LastDamageType);
        });
        back_ = manager->PlayerResurrectEvent.Join([this, ref](float) {
            ++resurrections_;
            const game::player::Player* body = ref ? ref->player() : nullptr;
            if (ref == nullptr || body == nullptr) return;
            backAt_ = body->GetTransform().Position();
            point_ = NearestPoint(*ref, backAt_);
            cost_ = ref->currentRessurectInfo.RessurectCost;
            // Balance at the moment of the event, the baseline from which AfterFrame later works
            // out what was paid.
            moneyAtResurrection_ = PlayerInfoManager::Money();
            costPending_ = true;
        });
    }
    // The cost is settled once it is spent (paid, or waived for an ad).
    if (costPending_ && manager->currentRessurectInfo.RessurectCost == 0) {
        costPending_ = false;
        // The payment is the drop in the balance since the resurrection: 500 then and 380 now
        // gives 120, and an unchanged balance gives 0.
        paid_ = moneyAtResurrection_ - PlayerInfoManager::Money();
    }
}

void DeathsRecorder::Write(const RecorderContext&, engine::Json& s) const {
    s["death"] = {
        {"deaths", deaths_}, {"resurrections", resurrections_}, {"killedBy", killedBy_}, {"diedAt", TenthsOf(diedAt_)},
        {"point", point_},   {"backAt", TenthsOf(backAt_)},     {"cost", cost_},         {"paid", paid_}};
}

void DeathsRecorder::Lines(const engine::Json& s, std::ostream& out) const {
    const auto& d = s["death"];
    out << "  deaths " << d["deaths"] << " (" << d["killedBy"].get<std::string>() << "), back at "
        << d["point"].get<std::string>() << " for " << d["cost"] << " (paid " << d["paid"] << ")\n";
}

}  // namespace app
