#include <string>

#include "combat/weapons/ammo_manager.h"
#include "combat/weapons/choose_weapon_panel.h"
#include "combat/weapons/energy_ammo_container.h"
#include "combat/weapons/quick_change_weapon.h"
#include "combat/weapons/tracers.h"
#include "combat/weapons/ui_weapon_helper.h"
#include "combat/weapons/weapon_controller.h"
#include "combat/weapons/weapon_manager.h"
#include "content/prefabs/weapon_prefabs.h"
#include "content/scenes/city_layout.h"
#include "content/scenes/core_scenes.h"
#include "content/scenes/scene_parts.h"
#include "core/pools/pool_names.h"
#include "core/scenes/constants.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/pooling/spawn_pool.h"
#include "engine/pooling/spawn_pools.h"
#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_factory.h"
#include "items_shop/helpers/helper_item_manager.h"
#include "items_shop/items/game_item.h"
#include "missions/invasion/despawn_obj.h"
#include "player/body/hit_effects.h"
#include "player/body/hit_entity.h"
#include "player/body/player_manager.h"
#include "player/world/target_manager.h"

namespace content {
namespace {

namespace combat = game::combat;
namespace shop = game::items_shop;

// The stamina battery's identifier (it is no item of the shop).
constexpr int32_t kBatteryItem = 8105;

engine::GameObject& Child(engine::Transform& parent, const std::string& name) {
    engine::GameObject& g = engine::GameObject::Create(name);
    g.GetTransform().SetParent(&parent, false);
    return g;
}

// A muzzle flash: one short particle from each of its systems.
engine::GameObject& Flash(engine::Transform& parent, const char* name) {
    engine::GameObject& flash = Child(parent, name);
    engine::GameObject& sparks = Child(flash.GetTransform(), "Sparks");
    auto& system = sparks.AddComponent<engine::ParticleSystem>();
    system.main.loop = false;
    system.main.duration = 0.05f;
    system.main.startLifetime = 0.05f;
    system.main.playOnAwake = false;
    system.emission.rateOverTime = 0;
    flash.AddComponent<game::player::GunSFX>();
    return flash;
}

// The ammunition keeper, the muzzle flashes and tracer pool and the helper items (the catalogue
// of weapons and ammunition comes with the shop's parts).
void BuildCombatManagers(engine::Scene&) {
    engine::GameObject::Create("AmmoManager").AddComponent<combat::AmmoManager>();

    engine::GameObject& effects = engine::GameObject::Create("WeaponManager");
    engine::Transform& e = effects.GetTransform();
    engine::GameObject& gun = Flash(e, "GunShotSfx");
    engine::GameObject& laser = Flash(e, "LaserShotSfx");
    engine::GameObject& alternative = Flash(e, "AlternativeLaserShotSfx");
    effects.AddComponentWith<combat::WeaponManager>([&](combat::WeaponManager& m) {
        m.GunShotSfx.Reset(gun.GetComponent<game::player::GunSFX>());
        m.LaserShotSfx.Reset(laser.GetComponent<game::player::GunSFX>());
        m.AlternativeLaserShotSfx.Reset(alternative.GetComponent<game::player::GunSFX>());
    });
    engine::GameObject::Create("Tracers").AddComponentWith<combat::Tracers>([](combat::Tracers& t) {
        t.startUpAmount = 10;
        t.tracerTemplate = engine::Prefab{kTracerPrefab};
    });
    engine::GameObject::Create("HelperItemManager").AddComponent<shop::HelperItemManager>();
    // The blood of hits on bodies, from the named pool the hit effects spawn from.
    engine::World& world = engine::World::Current();
    if (!world.prefabs.Has("Blood")) {
        world.prefabs.Register("Blood", []() -> engine::GameObject& {
            engine::GameObject& blood = engine::GameObject::Create("Blood");
            auto& drops = blood.AddComponent<engine::ParticleSystem>();
            drops.main.loop = false;
            drops.main.duration = 0.1f;
            drops.main.startLifetime = 0.4f;
            drops.emission.rateOverTime = 0;
            drops.emission.bursts.push_back({0, 6});
            // Back to its pool once the drops have fallen, so that a long fight reuses a few
            // splashes instead of making one for every hit.
            blood.AddComponentWith<game::missions::DespawnObj>([&](game::missions::DespawnObj& d) {
                d.m_TimeDisable = drops.main.duration + drops.main.startLifetime.max;
            });
            return blood;
        });
    }
    engine::SpawnPool& hits = engine::SpawnPools::Create(game::core::kToiletNodePool);
    if (!hits.HasPrefab("Blood")) hits.AddPrefab("Blood", 4);
}

// The weapon choice panel over the HUD, shut until its button opens it (which pauses play): one
// button per slot of the hero's weapons and a close button; the weapon manager closes it when
// a slot is chosen.
void BuildWeaponChoice(engine::GameObject& game, engine::Button& open) {
    engine::Image& panelImage = engine::UiFactory::CreateImage("ChooseWeaponPanel", game);
    engine::RectTransform& rect = engine::RectTransform::Of(panelImage.GetGameObject());
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    panelImage.color = {0, 0, 0, 0.7f};
    engine::GameObject& panel = panelImage.GetGameObject();
    for (int slot = 0; slot < 8; ++slot) {
        const float x = -630 + 180.0f * static_cast<float>(slot);
        engine::Button& button =
            engine::UiFactory::CreateButton("WeaponSlot" + std::to_string(slot), panel, {x, 0}, {160, 160});
        engine::Image& icon = engine::UiFactory::CreateImage("WeaponIcon", button.GetGameObject(), {0, 0}, {120, 120});
        icon.raycastTarget = false;
        auto& helper = button.GetGameObject().AddComponentWith<combat::UIWeaponHelper>([&](combat::UIWeaponHelper& h) {
            h.RelatedSlotIndex = slot;
            h.WeaponIcon.Reset(&icon);
            h.EmptySlotIcon = "slot_empty";
            h.selectedIcon = "slot_selected";
            h.unSelectedIcon = "slot_normal";
        });
        engine::Ref<combat::UIWeaponHelper> ref(&helper);
        button.onClick.AddListener([ref] {
            if (ref) ref->OnClick();
        });
    }
    engine::Button& close = engine::UiFactory::CreateButton("CloseWeaponPanelButton", panel, {860, 480}, {120, 80});
    auto& choice = panel.AddComponent<combat::ChooseWeaponPanel>();
    panel.SetActive(false);
    engine::Ref<combat::ChooseWeaponPanel> choiceRef(&choice);
    open.onClick.AddListener([choiceRef] {
        if (choiceRef) choiceRef->OpenPanel();
    });
    close.onClick.AddListener([choiceRef] {
        if (choiceRef) choiceRef->ClosePanel();
    });
    if (auto* manager = engine::FindObjectOfType<combat::WeaponManager>(true)) manager->chooseWeaponPanel.Reset(&panel);
}

// The crosshair at the screen's centre, the quick weapon change at the top right and the
// auto-aim switch on the pause panel, all wired to the aiming service.
void BuildCombatHud(engine::Scene&) {
    engine::GameObject* game = engine::GameObject::Find("Game");
    engine::Transform* pause = game != nullptr ? game->GetTransform().Find("PausePanel") : nullptr;
    engine::GameObject* pausePanel = pause != nullptr ? &pause->GetGameObject() : nullptr;
    if (game == nullptr || pausePanel == nullptr) {
        engine::Log::Error("combat: the HUD has no Game area or pause panel");
        return;
    }
    engine::RectTransform& rest = engine::UiFactory::CreateRect("CrosshairStart", *game, {0, 0}, {10, 10});
    engine::Image& crosshair = engine::UiFactory::CreateImage("Crosshair", *game, {0, 0}, {64, 64});
    crosshair.SetSprite("crosshair");
    crosshair.raycastTarget = false;

    engine::RectTransform& widget = engine::UiFactory::CreateRect("QuickChangeWeapon", *game, {700, 440}, {420, 140});
    engine::Button& left = engine::UiFactory::CreateButton("ChangeLeft", widget.GetGameObject(), {-170, 0}, {80, 120});
    engine::Button& right = engine::UiFactory::CreateButton("ChangeRight", widget.GetGameObject(), {170, 0}, {80, 120});
    auto entry = [&](const char* name, float x) {
        combat::QuickChangeWeapon::WeaponInfo info;
        engine::GameObject& slot =
            engine::UiFactory::CreateRect(name, widget.GetGameObject(), {x, 0}, {100, 100}).GetGameObject();
        engine::Image& withAmmo = engine::UiFactory::CreateImage("IconWithAmmo", slot, {0, 15}, {80, 60});
        engine::Text& ammo = engine::UiFactory::CreateText("AmmoText", slot, "", {0, -35}, {100, 30});
        engine::Image& only = engine::UiFactory::CreateImage("IconOnly", slot, {0, 0}, {80, 80});
        for (engine::Graphic* g : {static_cast<engine::Graphic*>(&withAmmo), static_cast<engine::Graphic*>(&ammo),
                                   static_cast<engine::Graphic*>(&only)})
            g->raycastTarget = false;
        info.imgIconWithAmmo.Reset(&withAmmo);
        info.txtAmmoAmount.Reset(&ammo);
        info.imgIconOnly.Reset(&only);
        return info;
    };
    const combat::QuickChangeWeapon::WeaponInfo previous = entry("LeftWeapon", -85);
    const combat::QuickChangeWeapon::WeaponInfo current = entry("CurrentWeapon", 0);
    const combat::QuickChangeWeapon::WeaponInfo next = entry("RightWeapon", 85);
    // The current weapon's entry opens the weapon choice; a marker over it tells of a new weapon.
    engine::Button& open =
        engine::UiFactory::CreateButton("ChooseWeaponButton", widget.GetGameObject(), {0, -95}, {100, 50});
    engine::Image& noti = engine::UiFactory::CreateImage("NewWeaponNoti", widget.GetGameObject(), {40, 40}, {30, 30});
    noti.raycastTarget = false;
    noti.GetGameObject().SetActive(false);
    widget.GetGameObject().AddComponentWith<combat::QuickChangeWeapon>([&](combat::QuickChangeWeapon& q) {
        q.changeLeft.Reset(&left);
        q.changeRight.Reset(&right);
        q.openChangeWeapon.Reset(&open);
        q.noti.Reset(&noti.GetGameObject());
        q.leftWeapon = previous;
        q.currentWeapon = current;
        q.rightWeapon = next;
    });
    BuildWeaponChoice(*game, open);

    engine::Image& box = engine::UiFactory::CreateImage("AutoAimToggle", *pausePanel, {0, -200}, {320, 100});
    auto& toggle = box.GetGameObject().AddComponent<engine::Toggle>();

    engine::GameObject& aiming = engine::GameObject::Create("TargetManager");
    auto& targets = aiming.AddComponentWith<game::player::TargetManager>([&](game::player::TargetManager& t) {
        t.halfExtent = 30;
        t.AimingLayerMask = engine::LayerMask::GetMask({"Character"});
        t.ShootingLayerMask = engine::LayerMask::GetMask(
            {"Default", "Character", "SimpleStaticObject", "ComplexStaticObject", "SmallDynamic", "BigDynamic"});
        t.CrosshairImage.Reset(&crosshair);
        t.CrosshairStart.Reset(&rest);
        t.AutoAimToggle.Reset(&toggle);
        t.autoAimPositioningSpeed = 8;
    });
    engine::Ref<game::player::TargetManager> aim(&targets);
    toggle.onValueChanged.AddListener([aim](bool) {
        if (game::player::TargetManager* t = aim.Get()) t->ChangeAutoAim();
    });
}

// The dummies stand in the street a little ahead of the start point, to the right of the hero's
// way up the street, on the side the camera looks over the hero's shoulder from: the second one
// behind the first, hidden from the gun until the first is down.
constexpr engine::Vector3 kFirstDummy{StreetCentre(3) + 2.5f, 0, StreetCentre(4) + 50};
constexpr engine::Vector3 kSecondDummy{StreetCentre(3) + 2.5f, 0, StreetCentre(4) + 55};

// The hero's always-owned pistol and HUD links, and the two practice dummies by the start point.
void BuildCombatDressing(engine::Scene&) {
    // The blaster's reserve is the hero's stamina: its battery is no item of the shop (whose
    // ammunition items each make a plain reserve), and it is made after the hero, whose stamina
    // it reads from its creation on.
    if (auto* ammo = engine::FindObjectOfType<combat::AmmoManager>(true)) {
        engine::GameObject& battery = Child(ammo->GetTransform(), "Battery");
        auto& item = battery.AddComponentWith<shop::GameItemAmmo>([](shop::GameItemAmmo& a) {
            a.ID = kBatteryItem;
            a.ShopVariables.Name = "Battery";
            a.AmmoType = combat::AmmoTypes::Battery;
        });
        battery.AddComponentWith<combat::EnergyAmmoContainer>([&](combat::EnergyAmmoContainer& c) {
            c.IsPlayer = true;
            c.GameItemAmmo.Reset(&item);
        });
    }
    auto* weapons = engine::FindObjectOfType<combat::WeaponController>(true);
    // The catalogue assembles when the shop wakes; the item is taken off its object.
    engine::GameObject* glock = engine::GameObject::Find("Catalogue/Weapons/Glock");
    if (weapons != nullptr && glock != nullptr) {
        weapons->item.Reset(glock->GetComponent<shop::GameItemWeapon>());
        weapons->quickChangeWeapon.Reset(engine::FindObjectOfType<combat::QuickChangeWeapon>(true));
        if (engine::GameObject* fire = engine::GameObject::Find("Fire"))
            weapons->imgAim.Reset(fire->GetComponent<engine::Image>());
        weapons->laserIcon = "icon_aim_laser";
        weapons->aimIcon = "icon_aim";
        weapons->unarmedIcon = "icon_aim_unarmed";
    } else {
        engine::Log::Error("combat: no hero weapons or catalogue to wire");
    }
    int index = 1;
    for (engine::Vector3 at : {kFirstDummy, kSecondDummy}) {
        engine::GameObject* dummy =
            engine::Instantiate(engine::Prefab{kTargetDummyPrefab}, at, engine::Quaternion(1, 0, 0, 0));
        if (dummy == nullptr) continue;
        dummy->SetName("TargetDummy" + std::to_string(index++));
        if (auto* status = dummy->GetComponent<game::player::HitEntity>()) status->Initialization(true, true);
    }
}

}  // namespace

void RegisterCombatParts(SceneParts& parts) {
    const std::string game = game::core::Constants::SceneName(game::core::Constants::Scenes::Game);
    parts.Add(game, PartOrder::Managers, "combat managers", BuildCombatManagers);
    parts.Add(game, PartOrder::Interface, "combat hud", BuildCombatHud);
    parts.Add(game, PartOrder::Dressing, "combat dressing", BuildCombatDressing);
}

}  // namespace content
