/*
 * Builds the on-foot skill controls on the HUD, fills the pool of skill effects and places one
 * kickable bin in the city. The three builders share no state in this code and meet other parts
 * through object names: the buttons look for the on-ground controls panel, the bin for the city
 * object. Both must therefore stand before their builder runs, and each builder gives up early
 * when its parent is absent. RegisterHeroParts ties the builders to the game scene.
 */
#include <algorithm>
#include <string>

#include "camera_controls/input/button_handler.h"
#include "content/prefabs/hero_prefabs.h"
#include "content/scenes/city_layout.h"
#include "content/scenes/core_scenes.h"
#include "content/scenes/scene_parts.h"
#include "core/pools/pool_names.h"
#include "core/scenes/constants.h"
#include "core/world/pseudo_dynamic_object.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/pooling/spawn_pool.h"
#include "engine/pooling/spawn_pools.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_factory.h"
#include "interface/hud/skill_button.h"

namespace content {

namespace {

// The skills' effects, made ahead so a skill's first use takes nothing new.
void BuildSkillPool(engine::Scene&) {
    engine::SpawnPool& pool = engine::SpawnPools::Create(game::core::kFxSkillPool);
    // The check keeps an effect that is already in the pool, or listed twice, from being added
    // again.
    for (const SkillFxEntry& fx : SkillEffects())
        if (!pool.HasPrefab(fx.name)) pool.AddPrefab(fx.name, fx.preload);
}

// A round button that presses its virtual button while a finger is on it.
engine::GameObject& PressButton(engine::GameObject& parent, const std::string& name, engine::Vector2 at,
                                engine::Vector2 size) {
    // Callers may count on both components being on the returned object; the kick button's wiring
    // below dereferences its EventTrigger without a null check.
    engine::GameObject& g = engine::UiFactory::CreateImage(name, parent, at, size).GetGameObject();
    g.AddComponent<engine::EventTrigger>();
    g.AddComponent<game::camera_controls::ButtonHandler>();
    return g;
}

// On the foot panel: the five skill buttons in an arc above the jump button, the weapon swap
// with the aim icon beside them, and the kick button (hidden until something is in reach).
void BuildSkillButtons(engine::Scene&) {
    // BuildHud makes this panel under the same PartOrder::Interface, so the HUD has to be built
    // before this part; otherwise only the error is logged and no button appears.
    engine::GameObject* ground = engine::GameObject::Find(kOnGroundControls);
    if (ground == nullptr) {
        engine::Log::Error("heroes: the HUD has no OnGroundControls");
        return;
    }
    // One place for each slot: slot 1 takes places[0], {40, -420}, and slot 5 takes places[4],
    // {300, 150}. A change to the slot count must change both this table and the loop's bound.
    const engine::Vector2 places[] = {{40, -420}, {40, -250}, {60, -80}, {130, 80}, {300, 150}};
    for (int slot = 1; slot <= 5; ++slot) {
        const std::string name = kSkillButtonPrefix + std::to_string(slot);
        engine::GameObject& button = PressButton(*ground, name, places[slot - 1], {120, 120});
        engine::Image& icon = engine::UiFactory::CreateImage("Icon", button, {0, 0}, {100, 100});
        // The icon and the badge lie over the round button, so they let touches through to the
        // image beneath that carries the press handling.
        icon.raycastTarget = false;
        engine::Image& badge = engine::UiFactory::CreateImage("AdsIcon", button, {40, 40}, {40, 40});
        badge.raycastTarget = false;
        badge.SetSprite("icon_ads");
        button.AddComponentWith<game::interface::SkillButton>([&](game::interface::SkillButton& b) {
            b.iconImage.Reset(&icon);
            b.adsIcon.Reset(&badge);
        });
    }
    engine::Button& swap = engine::UiFactory::CreateButton(kSwapWeaponButton, *ground, {-80, -420}, {100, 100});
    if (auto* image = swap.GetGameObject().GetComponent<engine::Image>()) image->SetSprite("icon_laser");
    engine::Image& aim = engine::UiFactory::CreateImage(kAimIcon, *ground, {-80, -300}, {80, 80});
    aim.raycastTarget = false;
    aim.SetSprite("icon_punch");

    engine::GameObject& kick = PressButton(*ground, kSuperKickButton, {450, -220}, {160, 160});
    // The listeners outlive this function, so they hold a copy of this Ref and test it on each
    // event instead of keeping a bare pointer to the handler.
    engine::Ref<game::camera_controls::ButtonHandler> handler(
        kick.GetComponent<game::camera_controls::ButtonHandler>());
    auto& trigger = *kick.GetComponent<engine::EventTrigger>();
    // Down and up must use the same button name; if they differed, the press set here would not be
    // ended by lifting the finger.
    trigger.AddListener(engine::EventTriggerType::PointerDown, [handler](engine::BaseEventData&) {
        if (handler) handler->SetDownState("SuperKick");
    });
    trigger.AddListener(engine::EventTriggerType::PointerUp, [handler](engine::BaseEventData&) {
        if (handler) handler->SetUpState("SuperKick");
    });
    kick.SetActive(false);
}

// A litter bin on the pavement just past the second practice dummy, where the hero's kick
// finds a street prop to knock loose.
void BuildKickProp(engine::Scene&) {
    engine::GameObject* city = engine::GameObject::Find(kCity);
    if (city == nullptr) return;
    engine::GameObject& bin = engine::GameObject::Create("StreetBin");
    bin.GetTransform().SetParent(&city->GetTransform(), false);
    // The position is local to the city and counted from two street centres, so the bin follows
    // the street layout if StreetCentre changes.
    bin.GetTransform().SetLocalPosition({StreetCentre(3) + 3.3f, 0, StreetCentre(4) + 56.3f});
    // A negative layer number, as for a name that is not defined, is raised to 0 so that SetLayer
    // gets a usable index.
    bin.SetLayer(std::max(0, engine::LayerMask::NameToLayer("SmallDynamic")));
    auto& box = bin.AddComponent<engine::BoxCollider>();
    box.SetSize({0.6f, 1, 0.6f});
    // Half the height of 1 puts the box's underside at 0.5 - 0.5 = 0, level with the bin's own
    // origin on the ground.
    box.SetCenter({0, 0.5f, 0});
    bin.AddComponent<engine::Rigidbody>();
    game::core::PdoConfiguration* config = PropConfiguration(engine::World::Current()).get();
    bin.AddComponentWith<game::core::PseudoDynamicObject>([&](game::core::PseudoDynamicObject& p) {
        p.bodyMass = 15;
        p.StayImpulse = 800;
        p.m_Config = config;
    });
}

}  // namespace

void RegisterHeroParts(SceneParts& parts) {
    using game::core::Constants;
    const std::string game = Constants::SceneName(Constants::Scenes::Game);
    parts.Add(game, PartOrder::Interface, "skill buttons", BuildSkillButtons);
    parts.Add(game, PartOrder::Pools, "skill effects", BuildSkillPool);
    // The kick prop comes at the Dressing stage because it needs the city object to be there to
    // hang from.
    parts.Add(game, PartOrder::Dressing, "kick prop", BuildKickProp);
}

}  // namespace content
