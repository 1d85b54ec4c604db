/*
 * Builds what turns a city NPC into a fighter: a controller object with its sensors, and separate
 * weapon sets holding what goes into each hand. In the controller, parts are added in order of
 * dependence: sound before weapon control, agent and animator before the controller, and the
 * sensors last because they report back to it. The weapon sets share the same hand holders and
 * combine pistol, knife and fists in different ways. Registration also ties state behaviours to
 * the names used by the animator data, and the collision rules of the sight layer are set by a
 * call of their own.
 */
#include "content/prefabs/smart_npc_prefabs.h"

#include "city/combat_ai/npc_melee_hit_assistant.h"
#include "city/combat_ai/npc_shooting_assistant.h"
#include "city/combat_ai/smart_humanoid_collision_trigger.h"
#include "city/combat_ai/smart_humanoid_controller.h"
#include "city/combat_ai/smart_humanoid_weapon_controller.h"
#include "city/combat_ai/weapon_for_smart_humanoid_npc.h"
#include "city/npc/force_get_out_reset.h"
#include "combat/weapons/melee_damage_trigger.h"
#include "combat/weapons/melee_weapon.h"
#include "combat/weapons/ranged_weapon.h"
#include "content/prefabs/prefab_parts.h"
#include "content/prefabs/weapon_prefabs.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "player/movement/npc_sensor.h"

namespace content {
namespace {

using game::combat::MeleeAttackState;

// How far a fighting NPC notices others.
constexpr float kNpcSightRadius = 8;

// The three obstacle boxes at waist height, clear of the ground, of the body's own capsule and of
// the weapons in its hands, ahead and to either side. The controller rides on the body's root,
// so the boxes turn with it.
void AddObstacleSensors(game::city::SmartHumanoidController& controller) {
    using Sensor = game::city::SmartHumanoidCollisionTrigger::HumanoidSensorType;
    struct Box {
        const char* name;
        Sensor kind;
        engine::Vector3 position;
        engine::Vector3 size;
    };
    // The front box spans 0.4 to 0.8 ahead (0.6 plus or minus half of 0.4) and 0.4 to 1.0 in
    // height. The side boxes begin 0.35 out (0.5 - 0.15), just beyond the agent's radius of 0.3.
    // Keep such gaps when changing a size, or the sensors start to overlap the body.
    const Box boxes[] = {{"FrontSensor", Sensor::Front, {0, 0.7f, 0.6f}, {0.5f, 0.6f, 0.4f}},
                         {"RightSensor", Sensor::Right, {0.5f, 0.7f, 0.2f}, {0.3f, 0.6f, 0.6f}},
                         {"LeftSensor", Sensor::Left, {-0.5f, 0.7f, 0.2f}, {0.3f, 0.6f, 0.6f}}};
    // Out of the way of the line-of-sight and ground rays.
    const int layer = LayerOf("Ignore Raycast");
    for (const Box& b : boxes) {
        engine::GameObject& sensor = Child(controller.GetTransform(), b.name, b.position);
        sensor.SetLayer(layer);
        auto& box = sensor.AddComponent<engine::BoxCollider>();
        box.SetIsTrigger(true);
        box.SetSize(b.size);
        sensor.AddComponentWith<game::city::SmartHumanoidCollisionTrigger>(
            [&](game::city::SmartHumanoidCollisionTrigger& t) {
                t.SensorType = b.kind;
                // Each box reports to the same controller and is told apart by its SensorType
                // alone.
                t.HumanoidController.Reset(&controller);
            });
    }
}

// Builds the controller without any weapon; weapons come as sets from their own templates. The
// components refer to one another, so the order of the steps below matters.
engine::GameObject& BuildArmedSmartController() {
    engine::GameObject& g = engine::GameObject::Create(kArmedSmartControllerTemplate);
    // Lends its state machine to the body's animator while the fight lasts; it plays nothing itself.
    auto& lender = g.AddComponent<engine::Animator>();
    lender.SetController(engine::AnimatorController::Load(kSmartNpcAnimator));
    lender.SetEnabled(false);
    auto& audio = g.AddComponent<engine::AudioSource>();
    audio.playOnAwake = false;
    auto& weapons = g.AddComponentWith<game::city::SmartHumanoidWeaponController>(
        [&](game::city::SmartHumanoidWeaponController& w) { w.WeaponAudio.Reset(&audio); });
    // Plans and steers only: the animator moves the body. Off until a fight starts.
    auto& agent = g.AddComponentWith<engine::NavMeshAgent>([](engine::NavMeshAgent& n) {
        n.updatePosition = false;
        n.updateRotation = false;
        n.radius = 0.3f;
    });
    // Only the component is switched off. It shares this object with the controller and the weapon
    // control, so deactivating the object, as the police driver does with its navigator child,
    // would stop those as well.
    agent.SetEnabled(false);
    auto& controller =
        g.AddComponentWith<game::city::SmartHumanoidController>([&](game::city::SmartHumanoidController& c) {
            c.NavigationAgent.Reset(&agent);
            c.AnimatorWithController.Reset(&lender);
            c.WeaponController.Reset(&weapons);
        });
    // What comes within sight while the fight lasts (under the body, so it moves with it).
    engine::GameObject& sight = Child(g.GetTransform(), "NPCSensor", {0, 1.0f, 0});
    // If the layer table lacks this name, LayerOf puts the sensor on layer 0, and
    // ConfigureNpcSightLayer then changes nothing.
    sight.SetLayer(LayerOf(kNpcSightLayer));
    auto& sphere = sight.AddComponent<engine::SphereCollider>();
    // Centred 1.0 above the root, the sphere notices others up to 8 away in any direction, behind
    // the body too.
    sphere.SetRadius(kNpcSightRadius);
    sphere.SetIsTrigger(true);
    sight.AddComponentWith<game::player::NPCSensor>(
        [&](game::player::NPCSensor& n) { n.SmartNpcController.Reset(&controller); });
    // Comes after the controller is added, since each box keeps a reference to it.
    AddObstacleSensors(controller);
    return g;
}

// The set's two hand holders.
struct Hands {
    // Plain references to objects owned by the scene, filled by position: right first, then left.
    engine::GameObject& right;
    engine::GameObject& left;
};

// Makes both holders even when a set arms one hand only, so neither placeholder is left unset.
// They sit at the set's origin, and each weapon brings its own offset from the hand.
Hands AddHands(game::city::WeaponForSmartHumanoidNPC& set) {
    engine::Transform& t = set.GetTransform();
    engine::GameObject& right = Child(t, "RightHandWeapons", {0, 0, 0});
    engine::GameObject& left = Child(t, "LeftHandWeapons", {0, 0, 0});
    set.RightHandWeaponPlaceholder.Reset(&right);
    set.LeftHandWeaponPlaceholder.Reset(&left);
    return {right, left};
}

void AddPistol(engine::Transform& hand) {
    engine::GameObject& g = Child(hand, "NpcPistol", {0.02f, -0.03f, 0.08f});
    // Offsets add up along the chain: seen from the hand, the muzzle is at (0.02, 0.02, 0.33). It
    // takes its name from RangedWeapon's own constant and is also passed directly below.
    engine::GameObject& muzzle = Child(g.GetTransform(), game::combat::RangedWeapon::MuzzleName, {0, 0.05f, 0.25f});
    g.AddComponentWith<game::combat::RangedWeapon>([&](game::combat::RangedWeapon& w) {
        w.Archetype = game::combat::WeaponArchetype::Ranged;
        w.Type = game::combat::WeaponTypes::Pistol;
        w.WeaponNameInList = game::items_shop::WeaponNameList::Glock;
        w.RangedWeaponType = game::combat::RangedWeaponType::Pistol;
        w.AmmoType = game::combat::AmmoTypes::mm9;
        w.Damage = 10;
        w.AttackDelay = 0.8f;
        w.AttackDistance = 60;
        // The distance given for NPCs is well inside the weapon's own reach of 60.
        w.RangedFireDistanceNPC = 15;
        w.AmmoCartridgeCapacity = 8;
        // Starts with a full cartridge. With the 32 spare rounds that makes 40, or five cartridges
        // of 8; raise the capacity and this count together.
        w.ammoInCartridgeCount = 8;
        w.AmmoOutOfCartridgeCount = 32;
        w.RechargeDelay = 1.5f;
        w.ScatterAngle = 2;
        w.ShotSfx = game::combat::ShotSFXType::Gun;
        w.Tracer = engine::Prefab{kTracerPrefab};
        w.Muzzle.Reset(&muzzle.GetTransform());
        w.SoundAttack = {"GlockShot", 0.3f};
        w.RechargeSound = {"GlockReload", 1.0f};
    });
}

void AddKnife(engine::Transform& hand) {
    engine::GameObject& g = Child(hand, "NpcKnife", {0, -0.02f, 0.1f});
    // The blade's reach ahead of the hand.
    engine::GameObject& blade = Child(g.GetTransform(), "Blade", {0, 0, 0.25f});
    // The sphere is centred 0.35 ahead of the hand (0.1 + 0.25) with a radius of 0.35, so it
    // covers 0 to 0.7 in front of it.
    auto& sphere = blade.AddComponent<engine::SphereCollider>();
    sphere.SetRadius(0.35f);
    sphere.SetIsTrigger(true);
    auto& trigger = blade.AddComponent<game::combat::MeleeDamageTrigger>();
    g.AddComponentWith<game::combat::MeleeWeapon>([&](game::combat::MeleeWeapon& w) {
        w.Archetype = game::combat::WeaponArchetype::Melee;
        w.Type = game::combat::WeaponTypes::Melee;
        w.WeaponNameInList = game::items_shop::WeaponNameList::SmallKnife;
        w.MeleeType = game::combat::MeleeWeaponType::Knife;
        w.WeaponDamageType = game::player::DamageType::MeleeHit;
        // At one blow per delay this is 15 damage per unit of time, against 5 for the fists (6 /
        // 1.2).
        w.Damage = 15;
        w.AttackDelay = 1.0f;
        w.AttackDistance = 2;
        w.SoundAttack = {"KnifeSwing", 0.3f};
        // Both stabs use the one trigger on the blade, so they share its reach. The trigger has to
        // exist before this pointer is taken.
        w.MeleeAnimations.push_back({MeleeAttackState::StabRight1, &trigger, 0.8f});
        w.MeleeAnimations.push_back({MeleeAttackState::StabRight2, &trigger, 0.8f});
    });
}

// Bare fists: a short reach and light blows.
void AddFists(engine::Transform& hand) {
    engine::GameObject& g = Child(hand, "NpcFists", {0, 0, 0.1f});
    engine::GameObject& knuckles = Child(g.GetTransform(), "Knuckles", {0, 0, 0.25f});
    // Same offsets and radius as the knife's blade, so fists cover the same 0 to 0.7; the lighter
    // blow comes from damage and delay.
    auto& sphere = knuckles.AddComponent<engine::SphereCollider>();
    sphere.SetRadius(0.35f);
    sphere.SetIsTrigger(true);
    auto& trigger = knuckles.AddComponent<game::combat::MeleeDamageTrigger>();
    g.AddComponentWith<game::combat::MeleeWeapon>([&](game::combat::MeleeWeapon& w) {
        w.Archetype = game::combat::WeaponArchetype::Melee;
        w.Type = game::combat::WeaponTypes::Melee;
        w.WeaponNameInList = game::items_shop::WeaponNameList::None;
        w.MeleeType = game::combat::MeleeWeaponType::Hand;
        w.WeaponDamageType = game::player::DamageType::MeleeHit;
        w.Damage = 6;
        w.AttackDelay = 1.2f;
        w.AttackDistance = 2;
        w.SoundAttack = {"PunchSwing", 0.3f};
        w.MeleeAnimations.push_back({MeleeAttackState::PunchRight1, &trigger, 0.8f});
        // The left punch also uses this one trigger, whichever hand holder the fists hang on.
        w.MeleeAnimations.push_back({MeleeAttackState::PunchLeft1, &trigger, 0.8f});
    });
}

engine::GameObject& BuildPistolFistsWeapons() {
    engine::GameObject& g = engine::GameObject::Create(kNpcPistolFistsWeaponsTemplate);
    auto& set = g.AddComponent<game::city::WeaponForSmartHumanoidNPC>();
    Hands hands = AddHands(set);
    AddPistol(hands.right.GetTransform());
    // Fists take the left holder here because the pistol has the right one; in the set with fists
    // alone they go right.
    AddFists(hands.left.GetTransform());
    return g;
}

engine::GameObject& BuildFistsWeapons() {
    engine::GameObject& g = engine::GameObject::Create(kNpcFistsWeaponsTemplate);
    auto& set = g.AddComponent<game::city::WeaponForSmartHumanoidNPC>();
    Hands hands = AddHands(set);
    // The left holder stays empty.
    AddFists(hands.right.GetTransform());
    return g;
}

engine::GameObject& BuildPistolWeapons() {
    engine::GameObject& g = engine::GameObject::Create(kNpcPistolWeaponsTemplate);
    auto& set = g.AddComponent<game::city::WeaponForSmartHumanoidNPC>();
    Hands hands = AddHands(set);
    AddPistol(hands.right.GetTransform());
    // The knife hangs on the left here, while the knife-only set has it on the right. Both come
    // from AddKnife, so a change there reaches both sets.
    AddKnife(hands.left.GetTransform());
    return g;
}

engine::GameObject& BuildKnifeWeapons() {
    engine::GameObject& g = engine::GameObject::Create(kNpcKnifeWeaponsTemplate);
    auto& set = g.AddComponent<game::city::WeaponForSmartHumanoidNPC>();
    Hands hands = AddHands(set);
    AddKnife(hands.right.GetTransform());
    return g;
}

}  // namespace

void ConfigureNpcSightLayer() {
    // Uses the raw lookup instead of LayerOf so that a missing layer shows as a negative number.
    // LayerOf would return 0, and the loop would then rewrite the collisions of layer 0.
    const int sight = engine::LayerMask::NameToLayer(kNpcSightLayer);
    if (sight < 0) return;
    const int32_t sees = engine::LayerMask::GetMask({"Default", "Character", "BigDynamic"});
    // Goes through all 32 layers and sets each pair outright, in both directions. If bit 3 of the
    // mask is set, (sees >> 3) & 1 is 1, the comparison is false and layer 3 is not ignored; a
    // clear bit gives true and the pair is ignored.
    for (int layer = 0; layer < 32; ++layer)
        engine::Physics::IgnoreLayerCollision(sight, layer, ((sees >> layer) & 1) == 0);
}

void RegisterSmartNpcPrefabs(engine::World& world) {
    // The controller's template marks the whole set as done, so a repeated call leaves the
    // behaviours and the weapon sets alone as well.
    if (world.prefabs.Has(kArmedSmartControllerTemplate)) return;
    RegisterWeaponPrefabs(world);
    // The state behaviours the fighting NPC's animator data names.
    auto& animation = world.Module<engine::AnimationSystem>();
    // The strings are the link to the animator data: renaming one here without the data breaks the
    // match, even though the class still exists.
    animation.RegisterBehaviour<game::city::NPCShootingAssistant>("NPCShootingAssistant");
    animation.RegisterBehaviour<game::city::NPCMeleeHitAssistant>("NPCMeleeHitAssistant");
    animation.RegisterBehaviour<game::city::ForceGetOutReset>("ForceGetOutReset");
    world.prefabs.Register(kArmedSmartControllerTemplate,
                           []() -> engine::GameObject& { return BuildArmedSmartController(); });
    world.prefabs.Register(kNpcPistolWeaponsTemplate, []() -> engine::GameObject& { return BuildPistolWeapons(); });
    world.prefabs.Register(kNpcKnifeWeaponsTemplate, []() -> engine::GameObject& { return BuildKnifeWeapons(); });
    world.prefabs.Register(kNpcFistsWeaponsTemplate, []() -> engine::GameObject& { return BuildFistsWeapons(); });
    // The object built is given this same template name, as with the other sets.
    world.prefabs.Register(kNpcPistolFistsWeaponsTemplate,
                           []() -> engine::GameObject& { return BuildPistolFistsWeapons(); });
}

}  // namespace content
