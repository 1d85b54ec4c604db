/*
 * Averages the drawn lamps over the run and reads everything else from the world when the summary
 * is written. AfterFrame collects the level-of-detail objects once, then adds up on each frame how
 * many have their near renderer enabled; Write divides that sum by the frames counted. The props,
 * pickup points and pickups are counted by walking all the world's objects, once for each kind.
 */
#include "app/recorders/city_recorder.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <utility>

#include "city/activities/double_render_lod.h"
#include "city/traffic/traffic_manager.h"
#include "core/quality/quality_manager.h"
#include "core/world/object_respawner.h"
#include "core/world/pseudo_dynamic_object.h"
#include "core/world/sector_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/json/fields.h"
#include "engine/render/renderer.h"
#include "items_shop/pickups/pick_up.h"

namespace app {
namespace {

// How many objects hold a T, and how many of those are active.
template <class T>
std::pair<int, int> ActiveOfAll(const engine::World& world) {
    int all = 0, active = 0;
    world.ForEachObject([&](engine::GameObject& g) {
        // Counts objects, not components: an object holding two of T adds one.
        if (g.GetComponent<T>() == nullptr) return;
        ++all;
        if (g.ActiveInHierarchy()) ++active;
    });
    // Active comes first: 3 active out of 10 gives {3, 10}, so the callers read first as active
    // and second as placed.
    return {active, all};
}

}  // namespace

void CityRecorder::AfterFrame(RecorderContext& context) {
    if (!lodsFound_) {
        // Until there is a traffic manager nothing is collected and no frame enters the average.
        if (game::city::TrafficManager::Instance() == nullptr) return;
        // Set whether or not the walk finds anything, so it runs just once and objects made later
        // are not picked up.
        lodsFound_ = true;
        context.world.ForEachObject([&](engine::GameObject& g) {
            if (auto* lod = g.GetComponent<game::city::DoubleRenderLod>()) lods_.emplace_back(lod);
        });
    }
    // The level-of-detail objects whose near renderer the camera's view switched on.
    int drawn = 0;
    // An object that has since gone stays in the list: it adds nothing to the drawn lamps, but
    // still counts as placed.
    for (const auto& ref : lods_) {
        const game::city::DoubleRenderLod* lod = ref.Get();
        const engine::Renderer* lamp = lod != nullptr ? lod->nearLod.Get() : nullptr;
        if (lamp != nullptr && lamp->Enabled()) ++drawn;
    }
    if (!lods_.empty()) {
        lodsDrawn_ += drawn;
        ++lodFrames_;
    }
}

void CityRecorder::Write(const RecorderContext& context, engine::Json& s) const {
    engine::Json city = engine::Json::object();
    // Checked first because Instance() gives a reference, which cannot be tested for null.
    if (game::core::SectorManager::InstanceExists()) {
        game::core::SectorManager& sectors = game::core::SectorManager::Instance();
        std::vector<int> activeSectors;
        sectors.GetAllActiveSectorsNonAlloc(activeSectors);
        // The viewer's sector is listed again at the end.
        std::sort(activeSectors.begin(), activeSectors.end());
        // std::unique drops only neighbours that are equal, hence the sort: 4, 7, 9, 7 becomes 4,
        // 7, 7, 9 and then 4, 7, 9, so 3 sectors.
        activeSectors.erase(std::unique(activeSectors.begin(), activeSectors.end()), activeSectors.end());
        city["viewerSector"] = sectors.ViewerSector();
        city["activeSectors"] = activeSectors.size();
    } else {
        city["viewerSector"] = -1;
        city["activeSectors"] = 0;
    }
    const auto props = ActiveOfAll<game::core::PseudoDynamicObject>(context.world);
    const auto points = ActiveOfAll<game::core::ObjectRespawner>(context.world);
    const auto pickups = ActiveOfAll<game::items_shop::PickUp>(context.world);
    city["props"] = {{"placed", props.second}, {"active", props.first}};
    city["pickupPoints"] = {{"placed", points.second}, {"active", points.first}};
    city["pickupsOut"] = pickups.first;
    city["qualityLevel"] = game::core::QualityManager::QualityLevel();
    // With no frame counted the average is 0 instead of a division by zero. 7 lamps over 3 frames
    // give 2.33, written as 2.3.
    const double drawnOnAverage =
        lodFrames_ > 0 ? static_cast<double>(lodsDrawn_) / static_cast<double>(lodFrames_) : 0;
    city["lods"] = {{"placed", lods_.size()}, {"drawnOnAverage", std::round(drawnOnAverage * 10) / 10}};
    s["city"] = city;
}

void CityRecorder::Lines(const engine::Json& s, std::ostream& out) const {
    const auto& c = s["city"];
    out << "  city: viewer in sector " << c["viewerSector"] << " of " << c["activeSectors"] << " active; props "
        << c["props"]["active"] << "/" << c["props"]["placed"] << ", pickup points " << c["pickupPoints"]["active"]
        << "/" << c["pickupPoints"]["placed"] << " active, " << c["pickupsOut"] << " pickups out; "
        << c["lods"]["drawnOnAverage"] << " of " << c["lods"]["placed"] << " lamps drawn on average; quality level "
        << c["qualityLevel"] << "\n";
}

}  // namespace app
