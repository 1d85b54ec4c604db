/*
 * Follows the city's cars, pedestrians and traffic lights by comparing the traffic manager's lists
 * after a frame with what was kept from earlier frames. AfterFrame first adds newly listed cars to
 * out_, then measures those still listed and drops the rest, so a car that comes out again counts
 * as a new spawn. Write puts the totals under "traffic" in the summary and Lines builds its text
 * from that JSON alone, so the two must agree on the key names.
 */
#include "app/recorders/traffic_recorder.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "city/npc/base_npc.h"
#include "city/traffic/traffic_light.h"
#include "city/traffic/traffic_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/json/fields.h"
#include "vehicles/body/drivable_vehicle.h"
#include "vehicles/drivers/autopilot.h"

namespace app {

void TrafficRecorder::AfterFrame(RecorderContext& context) {
    const game::city::TrafficManager* traffic = game::city::TrafficManager::Instance();
    if (traffic == nullptr) return;
    // The search runs once, on the first frame that has a traffic manager; lights that appear
    // later are not followed.
    if (!lightsFound_) {
        lightsFound_ = true;
        context.world.ForEachObject([&](engine::GameObject& g) {
            if (auto* light = g.GetComponent<game::city::TrafficLight>())
                lights_.emplace_back(light, static_cast<int>(light->CurrentColor()));
        });
    }
    for (auto& [ref, color] : lights_) {
        const game::city::TrafficLight* light = ref.Get();
        if (light == nullptr) continue;
        const int now = static_cast<int>(light->CurrentColor());
        // Leaving None adds nothing, while going from a colour to None adds one.
        if (now != color && color != static_cast<int>(game::city::TrafficLightColor::None)) ++lightChanges_;
        color = now;
    }
    int out = 0;
    for (const auto& listed : traffic->spawnedVehicle) {
        game::vehicles::DrivableVehicle* car = listed.Get();
        if (car == nullptr) continue;
        ++out;
        // A car already in out_ is still on the same outing and must not count as a second spawn.
        if (std::any_of(out_.begin(), out_.end(), [&](const Car& c) { return c.body.Get() == car; })) continue;
        out_.push_back({engine::Ref<game::vehicles::DrivableVehicle>(car), car->GetTransform().Position()});
        ++spawned_;
        if (car->GetGameObject().GetComponentInChildren<game::vehicles::Autopilot>(true) != nullptr) ++police_;
    }
    mostAtOnce_ = std::max(mostAtOnce_, out);
    for (auto c = out_.begin(); c != out_.end();) {
        game::vehicles::DrivableVehicle* car = c->body.Get();
        const bool listed =
            car != nullptr && std::any_of(traffic->spawnedVehicle.begin(), traffic->spawnedVehicle.end(),
                                          [&](const auto& r) { return r.Get() == car; });
        // A car that no longer exists counts as returned just like one taken off the list. erase
        // gives the next element, so the iterator advances by itself only for cars that stay.
        if (!listed) {
            ++returned_;
            c = out_.erase(c);
            continue;
        }
        const engine::Vector3 at = car->GetTransform().Position();
        const float dx = at.x - c->last.x;
        const float dz = at.z - c->last.z;
        const float step = std::sqrt(dx * dx + dz * dz);
        // Only x and z count, so height adds no distance. A step of 3 is added and one of 40 is
        // not, but last moves on either way.
        if (step < 5) metresDriven_ += step;  // a jump is a respawn, not a drive
        c->last = at;
        const float speed = std::abs(car->Speed());
        // A car must pass 10 to be moving and fall below 1 to stop, so creeping does not add
        // stops: speeds 12, 6, 0.5, 3, 0.5 make one. This test has to come before moving is
        // cleared.
        if (c->moving && speed < 1) ++stops_;
        if (speed > 10) c->moving = true;
        if (speed < 1) c->moving = false;
        ++c;
    }
    for (const auto& listed : traffic->spawnedNpcs) {
        game::city::BaseNPC* npc = listed.Get();
        // Only NPCs parented directly to the traffic manager count. pedestrians_ is not pruned, so
        // the same object listed again later adds nothing.
        if (npc == nullptr || npc->GetTransform().Parent() != &traffic->GetTransform()) continue;
        if (std::none_of(pedestrians_.begin(), pedestrians_.end(), [&](const auto& r) { return r.Get() == npc; })) {
            pedestrians_.emplace_back(npc);
            ++pedestriansSpawned_;
        }
    }
}

void TrafficRecorder::Write(const RecorderContext&, engine::Json& s) const {
    s["traffic"] = {{"cars", spawned_},
                    {"police", police_},
                    {"mostAtOnce", mostAtOnce_},
                    {"out", static_cast<int>(out_.size())},
                    {"returned", returned_},
                    {"stops", stops_},
                    {"metresDriven", std::round(metresDriven_ * 10) / 10},
                    {"pedestriansSpawned", pedestriansSpawned_},
                    {"lights", lights_.size()},
                    {"lightChanges", lightChanges_}};
}

void TrafficRecorder::Lines(const engine::Json& s, std::ostream& out) const {
    const auto& t = s["traffic"];
    out << "  traffic: " << t["cars"] << " cars spawned (" << t["police"] << " police, up to " << t["mostAtOnce"]
        << " at once, " << t["returned"] << " back in the pool) drove " << t["metresDriven"] << " m and stopped "
        << t["stops"] << " times; " << t["pedestriansSpawned"] << " pedestrians spawned; " << t["lights"]
        << " traffic lights changed " << t["lightChanges"] << " times\n";
}

}  // namespace app
