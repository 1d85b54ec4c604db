/*
 * Fills the game's top-down picture with coloured marks and a counted legend. RegisterPictureKinds
 * adds the kinds in drawing order, each with a function that gathers boxes; most of these come
 * from ObjectsWhere, which pairs a test on objects with a smallest size. Nothing is gathered at
 * registration: RenderPicture asks for the extras, and only then do the collectors walk the world
 * as it stands.
 */
#include "content/picture/picture_kinds.h"

#include <algorithm>
#include <string_view>

#include "city/npc/base_status_npc.h"
#include "content/scenes/core_scenes.h"
#include "core/audio/ambient_sound_point.h"
#include "core/utilities/tags.h"
#include "core/world/object_respawner.h"
#include "core/world/pseudo_dynamic_object.h"
#include "core/world/sector_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "items_shop/pickups/pick_up.h"
#include "vehicles/body/drivable_vehicle.h"

namespace content {

// Runs the collectors in the order the kinds were added and appends their marks in that same
// order, which is what puts later kinds on top.
engine::TopDownExtras PictureKinds::Extras() const {
    engine::TopDownExtras extras;
    std::vector<engine::Bounds> boxes;
    for (const PictureKind& kind : kinds_) {
        // The one vector serves all kinds, so it must be emptied each time; otherwise a kind would
        // draw and count the boxes of those before it.
        boxes.clear();
        if (kind.collect) kind.collect(boxes);
        for (const engine::Bounds& b : boxes) extras.marks.push_back({b, kind.color, kind.outline});
        // The line is added even when nothing was found, so a kind with no objects reads, for
        // example, "props 0".
        extras.legend.push_back({kind.name + " " + std::to_string(boxes.size()), kind.color});
    }
    return extras;
}

std::function<void(std::vector<engine::Bounds>&)> PictureKinds::ObjectsWhere(
    std::function<bool(const engine::GameObject&)> accept, float size) {
    // The test is moved into the returned function, which therefore stays usable after this call
    // ends and can be run again for each picture.
    return [accept = std::move(accept), size](std::vector<engine::Bounds>& out) {
        engine::World::Current().ForEachObject([&](engine::GameObject& g) {
            if (!g.ActiveInHierarchy() || !accept(g)) return;
            bool any = false;
            engine::Bounds all;
            for (engine::Collider* c : g.GetComponents<engine::Collider>()) {
                // A disabled collider adds nothing; an object whose colliders are all disabled is
                // treated as having none.
                if (!c->Enabled()) continue;
                const engine::Bounds b = c->GetBounds();
                // The first box is taken whole, because growing the default-made one would mix its
                // own bounds into the result.
                if (!any)
                    all = b;
                else
                    all.Encapsulate(b);
                any = true;
            }
            // Extents are half sizes: a size of 4 gives {2, 2, 2}, a box 4 wide around the
            // object's position.
            if (!any) all = {g.GetTransform().Position(), {size / 2, size / 2, size / 2}};
            // Thin things (a lamp post) still show.
            all.extents.x = std::max(all.extents.x, size / 2);
            // Only x and z are widened, as height does not show from above. A post 0.2 wide has an
            // extent of 0.1, which a size of 1 raises to 0.5.
            all.extents.z = std::max(all.extents.z, size / 2);
            out.push_back(all);
        });
    };
}

namespace {

bool NameStarts(const engine::GameObject& g, std::string_view prefix) {
    // A name shorter than the prefix is compared as it is and fails to match, since substr cuts
    // the length to what is there.
    return std::string_view(g.Name()).substr(0, prefix.size()) == prefix;
}

template <class T>
bool Has(const engine::GameObject& g) {
    return g.GetComponent<T>() != nullptr;
}

}  // namespace

void RegisterPictureKinds(PictureKinds& kinds) {
    using K = PictureKinds;
    // The ground goes in first so that it lies beneath everything else.
    kinds.Add({"ground",
               {0.22f, 0.23f, 0.25f, 1},
               false,
               K::ObjectsWhere([](const engine::GameObject& g) { return g.Name() == kCityGround; }, 1)});
    kinds.Add(
        {"water",
         {0.15f, 0.3f, 0.6f, 1},
         false,
         K::ObjectsWhere(
             [](const engine::GameObject& g) { return g.Layer() == engine::LayerMask::NameToLayer("Water"); }, 1)});
    kinds.Add({"active sectors", {0.2f, 0.45f, 0.3f, 1}, true, [](std::vector<engine::Bounds>& out) {
                   // A scene without a sector manager shows no sectors, and this check keeps
                   // Instance from being called there.
                   if (!game::core::SectorManager::InstanceExists()) return;
                   game::core::SectorManager& sectors = game::core::SectorManager::Instance();
                   const float half = sectors.SectorSize / 2;
                   std::vector<int> active;
                   sectors.GetAllActiveSectorsNonAlloc(active);
                   // Sorting brings repeated sector numbers together, which unique needs to drop
                   // them; each sector is then drawn and counted once.
                   std::sort(active.begin(), active.end());
                   active.erase(std::unique(active.begin(), active.end()), active.end());
                   for (int s : active) {
                       // Negative numbers are skipped as naming no sector. Taking 1 off the half
                       // size leaves a gap between outlines: a sector of 100 is drawn 98 wide, 2
                       // away from its neighbour.
                       if (s >= 0) out.push_back({sectors.GetSectorCenter(s), {half - 1, 0, half - 1}});
                   }
               }});
    kinds.Add({"buildings",
               {0.55f, 0.56f, 0.62f, 1},
               false,
               K::ObjectsWhere([](const engine::GameObject& g) { return NameStarts(g, "Building_"); }, 1)});
    kinds.Add({"ambient zones", {0.2f, 0.8f, 0.9f, 1}, true, [](std::vector<engine::Bounds>& out) {
                   // Walks the objects itself instead of using ObjectsWhere, because the size of
                   // the mark comes from the zone and not from colliders.
                   engine::World::Current().ForEachObject([&](engine::GameObject& g) {
                       auto* zone = g.GetComponent<game::core::AmbientSoundPoint>();
                       if (zone == nullptr || !g.ActiveInHierarchy()) return;
                       // A box zone is drawn as a square from its x side alone, so a BoxRect.x of
                       // 40 gives an extent of 20; other zones use the switching distance as the
                       // half side.
                       const float r = zone->CurrZoneType == game::core::AmbientSoundPoint::ZoneType::Box
                                           ? zone->BoxRect.x / 2
                                           : zone->SwitchingDistance;
                       out.push_back({g.GetTransform().Position(), {r, r, r}});
                   });
               }});
    kinds.Add({"props", {0.95f, 0.6f, 0.15f, 1}, false, K::ObjectsWhere(Has<game::core::PseudoDynamicObject>, 2)});
    kinds.Add({"pickup points", {0.9f, 0.85f, 0.3f, 1}, true, K::ObjectsWhere(Has<game::core::ObjectRespawner>, 5)});
    kinds.Add({"pickups", {1.0f, 0.95f, 0.2f, 1}, false, K::ObjectsWhere(Has<game::items_shop::PickUp>, 3)});
    kinds.Add({"vehicles", {0.3f, 0.5f, 1.0f, 1}, false, K::ObjectsWhere(Has<game::vehicles::DrivableVehicle>, 4)});
    kinds.Add({"people", {0.85f, 0.35f, 0.85f, 1}, false, K::ObjectsWhere(Has<game::city::BaseStatusNPC>, 2)});
    kinds.Add({"hero",
               {0.2f, 1.0f, 0.3f, 1},
               false,
               K::ObjectsWhere([](const engine::GameObject& g) { return g.CompareTag(game::core::Tags::Player); }, 4)});
    // Where the main camera looks: a dotted line along its view on the ground, 30 m long.
    kinds.Add({"camera view", {1, 0.55f, 0.55f, 1}, false, [](std::vector<engine::Bounds>& out) {
                   engine::GameObject* main = engine::GameObject::FindWithTag(engine::Camera::MainCameraTag);
                   if (main == nullptr) return;
                   const engine::Transform& t = main->GetTransform();
                   // The height is dropped before normalising, so a camera tilted downwards still
                   // gets dots at full spacing along the ground.
                   const engine::Vector3 view = engine::Normalize(engine::Vector3(t.Forward().x, 0, t.Forward().z));
                   // Ten dots at 3, 6 and so on up to 30 from the camera; starting at 1 leaves its
                   // own spot free for the camera mark.
                   for (int i = 1; i <= 10; ++i)
                       out.push_back({t.Position() + view * (3.0f * static_cast<float>(i)), {0.5f, 0, 0.5f}});
               }});
    // The engine marks cameras itself, as red dots.
    kinds.Add({"camera", {1, 0.1f, 0.1f, 1}, false, [](std::vector<engine::Bounds>& out) {
                   if (engine::GameObject* main = engine::GameObject::FindWithTag(engine::Camera::MainCameraTag))
                       out.push_back({main->GetTransform().Position(), {0.6f, 0, 0.6f}});
               }});
}

// The kinds come from the given world, but the collectors registered here walk World::Current(),
// so the two should be the same world for the marks to fit.
engine::TopDownPicture RenderPicture(engine::World& world, int width, int height) {
    return engine::ScreenCapture::RenderTopDown(width, height, PictureKinds::Of(world).Extras());
}

}  // namespace content
