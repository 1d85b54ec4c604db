/*
 * Builds weapons, their projectiles and shot effects, and a practice target, as object trees
 * assembled in code. Most are registered as named prefabs by RegisterWeaponPrefabs, and they refer
 * to one another by name: a launcher names its rocket, a gun its tracer, a laser its beam. The
 * fists, the laser eyes and the mounted launchers are not registered here; their public builders
 * return a finished object straight to the caller. Balance values such as damage, delays and
 * cartridge sizes are set in these builders, so this is where a weapon is tuned.
 */
#include "content/prefabs/weapon_prefabs.h"

#include <string>

#include "city/npc/base_npc.h"
#include "city/npc/base_status_npc.h"
#include "combat/weapons/ballistic_projectile.h"
#include "combat/weapons/energy_ammo_ranged_weapon.h"
#include "combat/weapons/fire_eyes.h"
#include "combat/weapons/fire_eyes_tracer.h"
#include "combat/weapons/homing_projectile.h"
#include "combat/weapons/laser_tracer.h"
#include "combat/weapons/melee_damage_trigger.h"
#include "combat/weapons/melee_weapon.h"
#include "combat/weapons/minigun_ranged_weapon.h"
#include "combat/weapons/range_weapon_projectile.h"
#include "combat/weapons/ranged_weapon.h"
#include "combat/weapons/trace_sfx.h"
#include "combat/weapons/tracer_fx_callback.h"
#include "content/prefabs/npc_prefabs.h"
#include "content/prefabs/target_dummy.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"

namespace content {

namespace {

// Attaches without keeping the world pose, then sets the position, so the offset is measured in
// the parent's own space wherever the parent stands.
engine::GameObject& Child(engine::Transform& parent, const char* name, engine::Vector3 local) {
    engine::GameObject& g = engine::GameObject::Create(name);
    g.GetTransform().SetParent(&parent, false);
    g.GetTransform().SetLocalPosition(local);
    return g;
}

// A short burst that stops by itself: one particle per emit, no emission of its own.
engine::ParticleSystem& Burst(engine::GameObject& g, float lifetime) {
    auto& system = g.AddComponent<engine::ParticleSystem>();
    system.main.loop = false;
    // This is the running time of the system, not of its particles: the tracer's streak lives
    // 0.15, longer than the 0.05 here.
    system.main.duration = 0.05f;
    system.main.startLifetime = lifetime;
    system.emission.rateOverTime = 0;
    return system;
}

engine::GameObject& BuildGlock() {
    engine::GameObject& g = engine::GameObject::Create(kGlockPrefab);
    // No field is pointed at the muzzle, so its name is the only handle the weapon is given. The
    // other guns follow the same pattern; keep the name when adding one.
    Child(g.GetTransform(), "Muzzle", {0, 0.05f, 0.25f});
    g.AddComponentWith<game::combat::RangedWeapon>([](game::combat::RangedWeapon& w) {
        w.Type = game::combat::WeaponTypes::Pistol;
        w.WeaponNameInList = game::items_shop::WeaponNameList::Glock;
        w.RangedWeaponType = game::combat::RangedWeaponType::Pistol;
        w.AmmoType = game::combat::AmmoTypes::mm9;
        w.Damage = 25;
        w.AttackDelay = 0.4f;
        w.AttackDistance = 120;
        // Four rounds of 25 add up to 100, the full health of the practice target. At 0.4 between
        // shots the cartridge is empty 1.2 after the first one, and the reload takes another 1.2.
        w.AmmoCartridgeCapacity = 4;
        w.RechargeDelay = 1.2f;
        w.ScatterAngle = 0;
        w.FireKickPower = 1;
        w.ShotSfx = game::combat::ShotSFXType::Gun;
        w.Tracer = engine::Prefab{kTracerPrefab};
        w.SoundAttack = {"GlockShot", 0.3f};
        w.RechargeSound = {"GlockReload", 1.0f};
        w.image = "icon_glock";
    });
    return g;
}

}  // namespace

// Takes its name, damage, timing, sounds and speed from the spec, while the rocket and the weapon
// kind are fixed. The rocket is referred to by name, so RegisterWeaponPrefabs must have run before
// the launcher fires. No shop name or icon is set.
engine::GameObject& BuildMountedLauncher(const MountedLauncher& spec) {
    engine::GameObject& g = engine::GameObject::Create(spec.name);
    g.AddComponentWith<game::combat::RangeWeaponProjectile>([&](game::combat::RangeWeaponProjectile& w) {
        w.Type = game::combat::WeaponTypes::Heavy;
        w.RangedWeaponType = game::combat::RangedWeaponType::RocketLauncher;
        w.AmmoType = game::combat::AmmoTypes::Rocket;
        // Mounted launchers do not run out of rockets, but the cartridge size and the reload delay
        // still come from the spec.
        w.IsFiniteAmmo = false;
        w.Damage = spec.damage;
        w.AttackDelay = spec.attackDelay;
        w.AttackDistance = spec.attackDistance;
        w.AmmoCartridgeCapacity = spec.cartridge;
        w.RechargeDelay = spec.rechargeDelay;
        w.ShotSfx = game::combat::ShotSFXType::Gun;
        w.SoundAttack = spec.shot;
        w.RechargeSound = spec.reload;
        w.Projectile = engine::Prefab{kRocketPrefab};
        w.ProjectileSpeedRate = spec.speedRate;
    });
    // The muzzle, when asked for, sits exactly at the launcher's origin. With the flag off no such
    // child is made and the caller has to supply the firing point.
    if (spec.muzzle) Child(g.GetTransform(), "Muzzle", {0, 0, 0});
    return g;
}

namespace {

// The hand launchers differ only in their rounds, their cartridge and how fast they reload.
struct HandLauncher {
    // Rows are filled by position, so the field order matters. In BuildLauncher the pair "1, 2"
    // means one round and a reload of 2; swapped, it would still compile and give two rounds with
    // a reload of 1.
    const char* name;
    game::items_shop::WeaponNameList listName;
    game::combat::AmmoTypes ammo;
    int cartridge;
    float rechargeDelay;
    const char* projectile;
    // Becomes the weapon's ProjectileSpeedRate: 40 for the plain rocket and 30 for the homing one,
    // which also has a Speed of its own in its prefab.
    float speedRate;
    const char* image;
};

// Damage, attack delay and range are shared by every hand launcher; a value that should differ
// between them must first become a field of the row. The damage of 60 equals the ProjectileDamage
// of both rockets, so change them together if they are meant to stay equal.
engine::GameObject& BuildHandLauncher(const HandLauncher& row) {
    engine::GameObject& g = engine::GameObject::Create(row.name);
    Child(g.GetTransform(), "Muzzle", {0, 0.1f, 0.6f});
    g.AddComponentWith<game::combat::RangeWeaponProjectile>([&row](game::combat::RangeWeaponProjectile& w) {
        w.Type = game::combat::WeaponTypes::Heavy;
        w.WeaponNameInList = row.listName;
        w.RangedWeaponType = game::combat::RangedWeaponType::RocketLauncher;
        w.AmmoType = row.ammo;
        w.Damage = 60;
        w.AttackDelay = 1.5f;
        w.AttackDistance = 150;
        w.AmmoCartridgeCapacity = row.cartridge;
        w.RechargeDelay = row.rechargeDelay;
        w.ShotSfx = game::combat::ShotSFXType::Gun;
        w.Projectile = engine::Prefab{row.projectile};
        w.ProjectileSpeedRate = row.speedRate;
        w.image = row.image;
    });
    return g;
}

// With a single round in the cartridge, each shot is followed by a reload, and at 2 that is longer
// than the attack delay of 1.5, so the reload sets the pace.
engine::GameObject& BuildLauncher() {
    return BuildHandLauncher({kLauncherPrefab, game::items_shop::WeaponNameList::Launcher,
                              game::combat::AmmoTypes::Rocket, 1, 2, kRocketPrefab, 40, "icon_launcher"});
}

// A minigun: its barrels spin up while fire is held (a little over a second) and it sprays
// while they turn fast enough; its model shows only while it is used.
engine::GameObject& BuildMinigun() {
    engine::GameObject& g = engine::GameObject::Create(kMinigunPrefab);
    Child(g.GetTransform(), "Muzzle", {0, 0.05f, 0.9f});
    // A separate child, so the barrels can turn while the gun and its muzzle stay still. The
    // weapon receives it as RotatedObject.
    engine::GameObject& barrels = Child(g.GetTransform(), "Barrels", {0, 0.05f, 0.5f});
    g.AddComponentWith<game::combat::MinigunRangedWeapon>([&](game::combat::MinigunRangedWeapon& w) {
        w.Type = game::combat::WeaponTypes::Heavy;
        w.WeaponNameInList = game::items_shop::WeaponNameList::Minigun;
        w.RangedWeaponType = game::combat::RangedWeaponType::Minigun;
        w.AmmoType = game::combat::AmmoTypes::mm762;
        w.Damage = 12;
        // Gives 12.5 shots a second, or 150 damage a second at 12 each. The 100 rounds last about
        // 8 seconds of steady fire, followed by a reload of 3.
        w.AttackDelay = 0.08f;
        w.AttackDistance = 90;
        w.AmmoCartridgeCapacity = 100;
        w.RechargeDelay = 3;
        w.ScatterAngle = 2;
        w.FireKickPower = 0.4f;
        w.BigGun = true;
        w.ShotSfx = game::combat::ShotSFXType::Gun;
        w.Tracer = engine::Prefab{kTracerPrefab};
        w.SoundAttack = {"MinigunShot", 0.1f};
        w.RechargeSound = {"MinigunReload", 2.5f};
        w.image = "icon_minigun";
        w.RotatedObject.Reset(&barrels);
        w.RotateToShooting = 10;
        w.CrankingCounter = 8;
    });
    return g;
}

// A blaster that runs on the hero's stamina: each shot a beam, five stamina a shot.
engine::GameObject& BuildBlaster() {
    engine::GameObject& g = engine::GameObject::Create(kBlasterPrefab);
    Child(g.GetTransform(), "Muzzle", {0, 0.05f, 0.45f});
    g.AddComponentWith<game::combat::EnergyAmmoRangedWeapon>([](game::combat::EnergyAmmoRangedWeapon& w) {
        w.Type = game::combat::WeaponTypes::Rifle;
        w.WeaponNameInList = game::items_shop::WeaponNameList::Blaster;
        w.RangedWeaponType = game::combat::RangedWeaponType::Lasergun;
        w.AmmoType = game::combat::AmmoTypes::Battery;
        w.WeaponDamageType = game::player::DamageType::Energy;
        // The cost that stands in for a magazine: no cartridge size, reload delay or reload sound
        // is set for this weapon.
        w.EnergyPerShot = 5;
        w.Damage = 30;
        w.AttackDelay = 0.35f;
        w.AttackDistance = 80;
        w.ShotSfx = game::combat::ShotSFXType::Laser;
        w.SoundAttack = {"BlasterShot", 0.3f};
        w.image = "icon_blaster";
    });
    // The beam comes from this component beside the weapon, whereas the pistol and the minigun
    // name a prefab in their Tracer field.
    g.AddComponentWith<game::combat::LaserTracer>(
        [](game::combat::LaserTracer& t) { t.LaserPrefab = engine::Prefab{kLaserBeamPrefab}; });
    return g;
}

// A launcher of homing rockets: each climbs to a point ahead of the launcher, then steers.
engine::GameObject& BuildHomingLauncher() {
    return BuildHandLauncher({kHomingLauncherPrefab, game::items_shop::WeaponNameList::RPG,
                              game::combat::AmmoTypes::HomingRocket, 2, 2.5f, kHomingRocketPrefab, 30,
                              "icon_homing_launcher"});
}

// Same body as the plain rocket but a weaker blast: radius 4 against 5, damage 100 against 120,
// force 1200 against 1500. It pays for the steering with power.
engine::GameObject& BuildHomingRocket() {
    engine::GameObject& g = engine::GameObject::Create(kHomingRocketPrefab);
    auto& body = g.AddComponent<engine::Rigidbody>();
    body.SetMass(2);
    body.SetUseGravity(false);
    g.AddComponent<engine::SphereCollider>().SetRadius(0.15f);
    auto& trail = g.AddComponent<engine::TrailRenderer>();
    g.AddComponentWith<game::combat::HomingProjectile>([&](game::combat::HomingProjectile& p) {
        p.ExplosionPrefab = engine::Prefab{"Explosion"};
        p.Trail.Reset(&trail);
        p.ExplosionRange = 4;
        p.ExplosionDamage = 100;
        p.ExplosionForce = 1200;
        p.ProjectileDamage = 60;
        // Two up and four ahead, which is a climb of about 27 degrees over roughly 4.5 units.
        p.FirstPoint = {0, 2, 4};
        p.Speed = 25;
    });
    return g;
}

// Shared by the hand launcher and the mounted ones, so a change to the blast affects both. Gravity
// is off, so the physics engine does not pull the rocket down in flight. No speed is set here; the
// launchers carry a speed rate.
engine::GameObject& BuildRocket() {
    engine::GameObject& g = engine::GameObject::Create(kRocketPrefab);
    auto& body = g.AddComponent<engine::Rigidbody>();
    body.SetMass(2);
    body.SetUseGravity(false);
    // A solid collider, not a trigger, so the rocket makes real contact with what it hits.
    g.AddComponent<engine::SphereCollider>().SetRadius(0.15f);
    auto& trail = g.AddComponent<engine::TrailRenderer>();
    g.AddComponentWith<game::combat::BallisticProjectile>([&](game::combat::BallisticProjectile& p) {
        p.ExplosionPrefab = engine::Prefab{"Explosion"};
        p.Trail.Reset(&trail);
        p.ExplosionRange = 5;
        p.ExplosionDamage = 120;
        p.ExplosionForce = 1500;
        p.ProjectileDamage = 60;
    });
    return g;
}

engine::GameObject& BuildTracer() {
    engine::GameObject& g = engine::GameObject::Create(kTracerPrefab);
    // Created before the streak because the callback below needs its address. The particle system
    // and the callback share the child object, and the callback leads back to this component on
    // the root.
    auto& tracer = g.AddComponent<game::combat::TraceSFX>();
    engine::GameObject& streak = Child(g.GetTransform(), "Streak", {0, 0, 0});
    Burst(streak, 0.15f);
    streak.AddComponentWith<game::combat::TracerFXCallback>(
        [&](game::combat::TracerFXCallback& c) { c.holder.Reset(&tracer); });
    return g;
}

engine::GameObject& BuildLaserBeam() {
    engine::GameObject& g = engine::GameObject::Create(kLaserBeamPrefab);
    // Only the width is fixed, equal at both ends; whoever spawns the beam has to set where it
    // starts and ends. The blaster and the laser eyes use the same prefab.
    auto& line = g.AddComponent<engine::LineRenderer>();
    line.SetWidth(0.05f, 0.05f);
    return g;
}

// A man-sized practice target of the gang: an NPC body with a hit box that tips over when it dies.
engine::GameObject& BuildTargetDummy() {
    engine::GameObject& g = engine::GameObject::Create(kTargetDummyPrefab);
    g.SetLayer(engine::LayerMask::NameToLayer("Character"));
    auto& body = g.AddComponent<engine::Rigidbody>();
    // Kinematic, so hits and collisions do not push the target around; it moves only when code
    // moves it.
    body.SetIsKinematic(true);
    // A flat board, so a body walking into it stops at its face.
    auto& board = g.AddComponent<engine::BoxCollider>();
    board.SetSize({0.9f, 1.8f, 0.3f});
    // Lifts the box by half its height, so the board runs from 0 to 1.8 and the object's origin is
    // at its foot.
    board.SetCenter({0, 0.9f, 0});
    // It stands still; an alarm switches it to the combat controller like any NPC.
    auto& npc = g.AddComponentWith<game::city::BaseNPC>([](game::city::BaseNPC& n) {
        n.QuietControllerType = game::city::NPCControllerType::None;
        n.Controllers = {{game::city::NPCControllerType::Smart, engine::Prefab{kSmartControllerTemplate}}};
    });
    auto& status = g.AddComponentWith<game::city::BaseStatusNPC>([&](game::city::BaseStatusNPC& s) {
        s.Faction = game::city::Faction::Gang;
        s.Health = game::player::CharacterStat("Health", 100);
        // Shooters are directed to a point 1.2 above the foot, two thirds of the way up the board.
        s.SetNPCShootVectorOffset({0, 1.2f, 0});
        s.BaseNPC.Reset(&npc);
        s.MainCollider.Reset(&board);
    });
    // Added last, as it needs the status component, which in turn refers to the NPC and the board.
    // Keep this order when adding parts.
    g.AddComponentWith<TargetDummy>([&](TargetDummy& d) { d.status.Reset(&status); });
    return g;
}

}  // namespace

// Attaches the fists to the holder and returns them inactive, so nothing can be hit until the
// weapon is switched on. The two spheres are centred around x = -0.45 of the holder, the same
// sideways offset that BuildLaserEyes uses.
engine::GameObject& BuildFists(engine::Transform& holder) {
    engine::GameObject& fists = Child(holder, "Unarmed", {0, 0, 0});
    // The fists reach 0.65 m ahead of the body, at chest height.
    engine::GameObject& left = Child(fists.GetTransform(), "LeftFist", {-0.6f, 0.2f, 0.55f});
    engine::GameObject& right = Child(fists.GetTransform(), "RightFist", {-0.3f, 0.2f, 0.55f});
    game::combat::MeleeDamageTrigger* triggers[2] = {nullptr, nullptr};
    int i = 0;
    // The order left, right fills triggers[0] and triggers[1], and the punch animations below rely
    // on it. Reversed, a left punch would strike with the right fist's trigger.
    for (engine::GameObject* fist : {&left, &right}) {
        auto& sphere = fist->AddComponent<engine::SphereCollider>();
        sphere.SetRadius(0.45f);
        sphere.SetIsTrigger(true);
        triggers[i++] = &fist->AddComponent<game::combat::MeleeDamageTrigger>();
    }
    fists.AddComponentWith<game::combat::MeleeWeapon>([&](game::combat::MeleeWeapon& w) {
        w.Type = game::combat::WeaponTypes::None;
        w.WeaponNameInList = game::items_shop::WeaponNameList::Fists;
        w.WeaponDamageType = game::player::DamageType::MeleeHit;
        // Three punches bring down a target with 100 health: two make 68, the third 102.
        w.Damage = 34;
        w.AttackDelay = 0.6f;
        w.SoundAttack = {"Punch", 0.2f};
        w.image = "icon_fists";
        w.MeleeAnimations.push_back({game::combat::MeleeAttackState::PunchLeft1, triggers[0], 0.5f});
        w.MeleeAnimations.push_back({game::combat::MeleeAttackState::PunchRight1, triggers[1], 0.5f});
    });
    fists.SetActive(false);
    return fists;
}

engine::GameObject& BuildLaserEyes(engine::Transform& holder) {
    // The hero's default weapon; the swimming body looks for it by the name "Fists".
    engine::GameObject& eyes = Child(holder, "Fists", {-0.45f, 0.7f, 0.0f});
    // This eye is known to the weapon by the name Muzzle alone, while the other is handed over as
    // SecondMuzzle. They sit 0.08 apart.
    engine::GameObject& left = Child(eyes.GetTransform(), "Muzzle", {-0.04f, 0, 0.1f});
    engine::GameObject& right = Child(eyes.GetTransform(), "SecondMuzzle", {0.04f, 0, 0.1f});
    (void)left;
    eyes.AddComponentWith<game::combat::FireEyes>([&](game::combat::FireEyes& w) {
        w.Type = game::combat::WeaponTypes::LaserEyes;
        w.AmmoType = game::combat::AmmoTypes::LaserEyes;
        // The same list name as the bare fists built above, though the objects differ: those are
        // called Unarmed and this one Fists. Code that searches by object name finds the eyes, so
        // do not swap the names.
        w.WeaponNameInList = game::items_shop::WeaponNameList::Fists;
        w.RangedWeaponType = game::combat::RangedWeaponType::FireEyes;
        w.WeaponDamageType = game::player::DamageType::Energy;
        w.IsFiniteAmmo = false;
        w.AmmoCartridgeCapacity = 100;
        w.Damage = 10;
        // Five shots a second at 10 damage each, or 50 damage a second, with no limit on total
        // ammunition.
        w.AttackDelay = 0.2f;
        w.AttackDistance = 60;
        w.ShotSfx = game::combat::ShotSFXType::Laser;
        w.SecondMuzzle.Reset(&right.GetTransform());
        w.image = "icon_laser_eyes";
    });
    // Two tracer components sit side by side on the eyes and draw with the same beam prefab; the
    // blaster has only the first kind.
    eyes.AddComponentWith<game::combat::LaserTracer>(
        [](game::combat::LaserTracer& t) { t.LaserPrefab = engine::Prefab{kLaserBeamPrefab}; });
    eyes.AddComponentWith<game::combat::FireEyesTracer>(
        [](game::combat::FireEyesTracer& t) { t.LaserPrefab = engine::Prefab{kLaserBeamPrefab}; });
    // Like the fists, the eyes are handed over switched off and have to be activated by whoever
    // equips them.
    eyes.SetActive(false);
    return eyes;
}

// Safe to call repeatedly: once the pistol's name is known, nothing more is registered. Each entry
// is a function that builds its object when called, and the builders refer to other prefabs by
// name, so the order of these lines does not matter. A new prefab needs a line here, or its name
// will not resolve. The Explosion and smart controller prefabs that the builders name are not
// registered by this function.
void RegisterWeaponPrefabs(engine::World& world) {
    if (world.prefabs.Has(kGlockPrefab)) return;
    world.prefabs.Register(kGlockPrefab, []() -> engine::GameObject& { return BuildGlock(); });
    world.prefabs.Register(kLauncherPrefab, []() -> engine::GameObject& { return BuildLauncher(); });
    world.prefabs.Register(kRocketPrefab, []() -> engine::GameObject& { return BuildRocket(); });
    world.prefabs.Register(kTracerPrefab, []() -> engine::GameObject& { return BuildTracer(); });
    world.prefabs.Register(kLaserBeamPrefab, []() -> engine::GameObject& { return BuildLaserBeam(); });
    world.prefabs.Register(kTargetDummyPrefab, []() -> engine::GameObject& { return BuildTargetDummy(); });
    world.prefabs.Register(kMinigunPrefab, []() -> engine::GameObject& { return BuildMinigun(); });
    world.prefabs.Register(kBlasterPrefab, []() -> engine::GameObject& { return BuildBlaster(); });
    world.prefabs.Register(kHomingLauncherPrefab, []() -> engine::GameObject& { return BuildHomingLauncher(); });
    world.prefabs.Register(kHomingRocketPrefab, []() -> engine::GameObject& { return BuildHomingRocket(); });
}

}  // namespace content
