/*
 * Sets up the quest system of the game scene: it registers the trigger and pickup prefabs that
 * quests place in the world, loads the quest text and creates the managers that use them.
 * BuildQuests runs as one scene part and passes everything to GameEventManager last, once the
 * text, the prefabs and the map-mark container exist. The timer manager made on the way is also
 * what the quest interface looks up for its countdown text.
 */
#include <string>
#include <utility>

#include "content/scenes/core_scenes.h"
#include "content/scenes/scene_parts.h"
#include "core/scenes/constants.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/sphere_collider.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "items_shop/combo/combo_manager.h"
#include "items_shop/pickups/quest_pick_up.h"
#include "missions/quests/game_event_manager.h"
#include "missions/quests/qwest_defense_point.h"
#include "missions/quests/qwest_point.h"
#include "missions/quests/qwest_start.h"
#include "missions/quests/qwest_timer_manager.h"
#include "missions/quests/qwest_vehicle_point.h"

namespace content {
namespace {

using game::core::Constants;
using game::missions::QwestPickupType;

// The city's quest text under the data folder.
constexpr const char* kQuestsData = "quests/SerializedQwests";

// This table drives two steps: the prefabs registered under these names and the pickup list given
// to the event manager. A new row reaches both, and the list keeps the table's order.
constexpr std::pair<const char*, QwestPickupType> kQuestPickUps[] = {{"QuestPickUpPhone", QwestPickupType::Phone},
                                                                     {"QuestPickUpCase", QwestPickupType::Case}};

// The sphere is a trigger, so it reports bodies that enter it without blocking them.
engine::GameObject& Trigger(const char* name, float radius) {
    engine::GameObject& g = engine::GameObject::Create(name);
    auto& sphere = g.AddComponent<engine::SphereCollider>();
    sphere.SetRadius(radius);
    sphere.SetIsTrigger(true);
    return g;
}

// One name stands for the whole set: all these prefabs are registered in the same call, so a world
// that has QwestStart has the others too.
void RegisterQuestPrefabs(engine::World& world) {
    if (world.prefabs.Has("QwestStart")) return;
    world.prefabs.Register("QwestStart", []() -> engine::GameObject& {
        engine::GameObject& g = Trigger("QwestStart", 2);
        g.AddComponent<game::missions::QwestStart>();
        return g;
    });
    world.prefabs.Register("QwestPoint", []() -> engine::GameObject& {
        engine::GameObject& g = Trigger("QwestPoint", 2);
        g.AddComponent<game::missions::QwestPoint>();
        return g;
    });
    world.prefabs.Register("QwestVehiclePoint", []() -> engine::GameObject& {
        // Twice the radius of the points above, 4 against 2.
        engine::GameObject& g = Trigger("QwestVehiclePoint", 4);
        g.AddComponent<game::missions::QwestVehiclePoint>();
        return g;
    });
    world.prefabs.Register("QwestDefensePoint", []() -> engine::GameObject& {
        // Unlike the other points, this one is made without a collider, so it gets no trigger
        // volume from here.
        engine::GameObject& g = engine::GameObject::Create("QwestDefensePoint");
        g.AddComponent<game::missions::QwestDefensePoint>();
        return g;
    });
    // The quest items the shipped quests drop: a phone, and the case the collector's gang carries.
    for (auto [name, kind] : kQuestPickUps) {
        // Name and kind are captured by value because the factory is called after the loop has
        // moved on. The name stays valid as a pointer since it refers to a string literal.
        world.prefabs.Register(name, [name, kind]() -> engine::GameObject& {
            engine::GameObject& g = Trigger(name, 0.6f);
            g.AddComponent<game::items_shop::QuestPickUp>().type = kind;
            return g;
        });
    }
}

// The quest hub with the city's quest text, its point templates and its map-mark container; the
// countdown of timed quests and the combo meter beside it.
void BuildQuests(engine::Scene&) {
    engine::World& world = engine::World::Current();
    RegisterQuestPrefabs(world);
    // Stays empty when the file cannot be loaded. The build then goes on with a warning, and the
    // event manager receives an empty text.
    std::string text;
    if (auto loaded = world.resources.LoadText(kQuestsData)) {
        text = *loaded;
    } else {
        engine::Log::Warning(std::string("quests: no quest text at ") + kQuestsData);
    }
    // The container of the quests' map marks; the shipped quests name none yet (MMMarkId -1).
    engine::GameObject& marks = engine::GameObject::Create("QuestMapMarks");
    engine::GameObject::Create("QwestTimerManager").AddComponent<game::missions::QwestTimerManager>();
    // The combo meter under the wanted stars: a quest combo task turns it on.
    engine::GameObject* hud = engine::GameObject::Find(kHudGame);
    // The manager is created even without a HUD, so a search for it still succeeds. In that case
    // its panel, text and slider fields are left unset.
    engine::GameObject::Create("ComboManager").AddComponentWith<game::items_shop::ComboManager>([&](auto& combo) {
        if (hud == nullptr) return;
        engine::Image& panel = engine::UiFactory::CreateImage("ComboPanel", *hud, {0, 350}, {420, 60});
        // Raycasts are off on the panel, the text and the bar alike, so the meter does not take
        // touches meant for what lies beneath. A graphic added here needs the same setting.
        panel.raycastTarget = false;
        panel.color = {0, 0, 0, 0.4f};
        engine::Text& text =
            engine::UiFactory::CreateText("ComboMeterText", panel.GetGameObject(), "", {0, 8}, {400, 40});
        text.raycastTarget = false;
        engine::Image& back =
            engine::UiFactory::CreateImage("ComboMeterSlider", panel.GetGameObject(), {0, -22}, {400, 10});
        back.raycastTarget = false;
        combo.ComboPanel = &panel.GetGameObject();
        combo.ComboMeterText = &text;
        combo.ComboMeterSlider = &back.GetGameObject().AddComponent<engine::Slider>();
    });
    engine::GameObject::Create("GameEventManager")
        .AddComponentWith<game::missions::GameEventManager>([&](game::missions::GameEventManager& m) {
            // Templates are given by name, so these strings must match the ones registered in
            // RegisterQuestPrefabs. Renaming one means changing both places.
            m.SerializedQwests = text;
            m.MapMarksListTransform.Reset(&marks.GetTransform());
            m.QwestStartPrefab = {"QwestStart"};
            m.QwestPointPrefab = {"QwestPoint"};
            m.QwestVehiclePointPrefab = {"QwestVehiclePoint"};
            m.qwestDefensePointPrefab = {"QwestDefensePoint"};
            for (const auto& pickup : kQuestPickUps) m.questPickUps.push_back(engine::Prefab{pickup.first});
        });
}

}  // namespace

// Runs for the game scene alone, in the dressing stage.
void RegisterQuestParts(SceneParts& parts) {
    parts.Add(Constants::SceneName(Constants::Scenes::Game), PartOrder::Dressing, "quests", BuildQuests);
}

}  // namespace content
