/*
 * Follows the city's people from frame to frame and turns changes of their state into counts.
 * AfterFrame does nothing until a traffic manager exists; then it joins the seated drivers' exit
 * events once, adds newly listed pedestrians, runs FollowFighters and compares each walker with
 * what was kept of it last frame. The kept flags are therefore updated only after they have been
 * compared. Entries stay in the lists when their body is gone, the Ref then reading null, so the
 * totals hold. Write puts the counts into JSON and Lines works from that JSON alone.
 */
#include "app/recorders/people_recorder.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "city/combat_ai/smart_humanoid_controller.h"
#include "city/npc/base_npc.h"
#include "city/npc/humanoid_status_npc.h"
#include "city/traffic/traffic_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/json/fields.h"
#include "vehicles/drivers/dummy_driver.h"

namespace app {

// The callback captures this, so the recorder must stay at one address while it can be called. It
// only stores the brain; whose brain it is gets worked out later in FollowFighters.
PeopleRecorder::PeopleRecorder()
    : brainsMade_([this](engine::GameObject& g) {
          if (auto* brain = g.GetComponent<game::city::SmartHumanoidController>()) brains_.emplace_back(brain);
      }) {}

void PeopleRecorder::AfterFrame(RecorderContext& context) {
    const game::city::TrafficManager* traffic = game::city::TrafficManager::Instance();
    if (traffic == nullptr) return;
    // Done once, on the first frame with a traffic manager: a driver seated later is neither
    // counted nor listened to.
    if (!driversFound_) {
        driversFound_ = true;
        context.world.ForEachObject([&](engine::GameObject& g) {
            auto* driver = g.GetComponent<game::vehicles::DummyDriver>();
            if (driver == nullptr || !g.ActiveInHierarchy() || !driver->HaveDriver()) return;
            ++driversSeated_;
            driverExits_.push_back(driver->DummyExitEvent.Join([this] { ++driversOut_; }));
        });
    }
    // Everyone the traffic counts as a pedestrian, the drivers who got out among them.
    for (const auto& listed : traffic->spawnedNpcs) {
        game::city::BaseNPC* npc = listed.Get();
        if (npc == nullptr) continue;
        const bool known =
            std::any_of(walkers_.begin(), walkers_.end(), [&](const Walker& w) { return w.body.Get() == npc; });
        // A new walker starts with walking false, so its first frame only sets the start point and
        // adds no distance.
        if (!known) walkers_.push_back({engine::Ref<game::city::BaseNPC>(npc), npc->GetTransform().Position()});
    }
    FollowFighters(context);
    for (Walker& walker : walkers_) {
        game::city::BaseNPC* npc = walker.body.Get();
        if (npc == nullptr) continue;
        const game::city::HumanoidStatusNPC* status = walker.humanoid(npc->StatusNpc.Get());
        const bool active = npc->GetGameObject().ActiveInHierarchy();
        // Put away as a ragdoll (a body going back to its pool has none).
        const bool down = !active && status != nullptr && status->GetRagdollHips() != nullptr;
        const bool dead = status != nullptr && status->IsDead();
        // A knock-down lasts from the frame the body is put away as a ragdoll until it is active
        // again or dead, so 200 frames on the ground count once.
        if (walker.down) {
            // Up again on its feet; one that died lying there never gets up.
            if (active && !dead) ++gotUp_;
            walker.down = !active && !dead;
        } else if (down && !dead) {
            ++knockedOver_;
            walker.down = true;
        }
        const engine::Vector3 at = npc->GetTransform().Position();
        const bool walking = active && npc->CurrentControllerType() == game::city::NPCControllerType::Pedestrian;
        // Two walking frames in a row are needed, so a move made while put away or under another
        // controller adds nothing. Height is left out: 0.3 in x and 0.4 in z add 0.5 whatever y
        // does.
        if (walking && walker.walking) {
            const float dx = at.x - walker.last.x;
            const float dz = at.z - walker.last.z;
            metresWalked_ += std::sqrt(dx * dx + dz * dz);
        }
        walker.walking = walking;
        walker.last = at;
    }
}

void PeopleRecorder::FollowFighters(const RecorderContext& context) {
    // The body's fighting brain while it is active.
    const auto fightingBrain = [](const game::city::BaseNPC& npc, Fighter& fighter) {
        return npc.GetGameObject().ActiveInHierarchy() ? fighter.brain(npc.CurrentController()) : nullptr;
    };
    // Whoever took up the fighting brain anywhere, looked for a few times a second.
    if (context.frames % 10 == 0) {
        // Follow comes first, so the brains of a pool manager that has just shown are in brains_
        // before the search. Only the search for new bodies waits for every tenth frame: one that
        // takes up the brain at frame 11 is found at frame 20 if it still runs it.
        brainsMade_.Follow(context.world);
        std::erase_if(brains_, [](const auto& brain) { return !brain; });
        for (const auto& made : brains_) {
            const game::city::SmartHumanoidController* brain = made.Get();
            game::city::BaseNPC* npc = brain != nullptr ? brain->CurrentControlledNpc() : nullptr;
            // A brain naming a body is not enough: the body must be active and have this kind of
            // controller itself right now.
            if (npc == nullptr || !npc->GetGameObject().ActiveInHierarchy() ||
                dynamic_cast<const game::city::SmartHumanoidController*>(npc->CurrentController()) == nullptr)
                continue;
            const bool known =
                std::any_of(fighters_.begin(), fighters_.end(), [&](const Fighter& f) { return f.body.Get() == npc; });
            // Starts with smart false, so the loop below counts the alarm in this same frame.
            if (!known) fighters_.push_back({engine::Ref<game::city::BaseNPC>(npc)});
        }
    }
    for (Fighter& fighter : fighters_) {
        const game::city::BaseNPC* npc = fighter.body.Get();
        const auto* smart = npc != nullptr ? fightingBrain(*npc, fighter) : nullptr;
        const bool dead = npc != nullptr && npc->StatusNpc && npc->StatusNpc->IsDead();
        if (smart != nullptr && !fighter.smart) ++alarmed_;
        // Losing the brain counts as calming down only for a body still active and alive; one that
        // died or was put away just stops being followed as alarmed. Taking the brain up again
        // counts as a new alarm.
        if (smart == nullptr && fighter.smart && npc != nullptr && npc->GetGameObject().ActiveInHierarchy() && !dead)
            ++calmedDown_;
        const int state = smart != nullptr ? static_cast<int>(smart->CurrentActionState()) : 0;
        // Counted on the change into a state, so a long fight counts once, while going from Enemy
        // to RunOut and back to Enemy gives two fights and one flight.
        if (state != fighter.state && state == static_cast<int>(game::city::ActionState::Enemy)) ++fought_;
        if (state != fighter.state && state == static_cast<int>(game::city::ActionState::RunOut)) ++fled_;
        fighter.smart = smart != nullptr;
        fighter.state = state;
    }
}

void PeopleRecorder::Write(const RecorderContext&, engine::Json& s) const {
    // Taken at the moment of writing, unlike the running totals: a body put away or gone still
    // counts among the pedestrians but not here.
    int walkersOut = 0;
    for (const auto& walker : walkers_) {
        const game::city::BaseNPC* npc = walker.body.Get();
        if (npc != nullptr && npc->GetGameObject().ActiveInHierarchy()) ++walkersOut;
    }
    s["people"] = {{"pedestrians", walkers_.size()},
                   {"out", walkersOut},
                   {"metresWalked", std::round(metresWalked_ * 10) / 10},
                   {"knockedOver", knockedOver_},
                   {"gotUp", gotUp_},
                   {"driversSeated", driversSeated_},
                   {"driversPulledOut", driversOut_},
                   {"alarmed", alarmed_},
                   {"fought", fought_},
                   {"fled", fled_},
                   {"calmedDown", calmedDown_}};
}

void PeopleRecorder::Lines(const engine::Json& s, std::ostream& out) const {
    const auto& p = s["people"];
    out << "  people: " << p["pedestrians"] << " pedestrians (" << p["out"] << " still out) walked "
        << p["metresWalked"] << " m on the sidewalks; " << p["knockedOver"] << " knocked over, " << p["gotUp"]
        << " got up again; " << p["driversPulledOut"] << " of " << p["driversSeated"] << " seated drivers pulled out; "
        << p["alarmed"] << " alarmed (" << p["fought"] << " fought, " << p["fled"] << " fled, " << p["calmedDown"]
        << " calmed down)\n";
}

}  // namespace app
