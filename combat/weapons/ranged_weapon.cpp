/*
 * Takes a gun from trigger to reload. Both shooting forms pass PrepareAttack, which asks
 * GetRangedAttackState for leave, stamps the attack time and spends one unit; rays then go through
 * TargetManager, and each result feeds damage, sound, trace and alarm. Rounds sit in
 * ammoInCartridgeCount with a reserve behind them, kept either in a container found by ammunition
 * type or in the gun's own counter, while a player's gun with an energy cost counts stamina
 * instead. Init resolves the player and fills an empty cartridge, so it belongs before the first
 * shot.
 */
#include "combat/weapons/ranged_weapon.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "combat/weapons/ammo_manager.h"
#include "combat/weapons/joint_ammo_container.h"
#include "combat/weapons/weapon_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "interface/hud/ui_game.h"
#include "items_shop/ab_test/ab_test_configure.h"
#include "items_shop/boosters/refill_stamina_manager.h"
#include "items_shop/helpers/helper_item_manager.h"
#include "player/body/hit_entity.h"
#include "player/body/human.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"
#include "player/world/entity_manager.h"
#include "player/world/target_manager.h"

namespace game::combat {

namespace {
// A vector shorter than this counts as having no direction, which keeps the division below away
// from zero.
constexpr float kMinDirection = 0.00001f;

engine::Vector3 NormalizedOrZero(engine::Vector3 v) {
    const float length = engine::Magnitude(v);
    return length < kMinDirection ? engine::Vector3(0, 0, 0) : v / length;
}
}  // namespace

RangedWeapon::RangedWeapon(engine::GameObject& owner) : Weapon(owner) {
    WeaponDamageType = player::DamageType::Bullet;
}

void RangedWeapon::Start() {
    Weapon::Start();
    // The tangent turns the cone's angle into a sideways offset at distance one: 45 degrees gives
    // 1, 5 degrees about 0.087. It is worked out once, so a ScatterAngle changed later keeps the
    // old radius.
    maxScatterRadius = std::tan(ScatterAngle * engine::Deg2Rad);
    if (DebugLog) engine::Log::Info(GetGameObject().Name() + " max scatter radius " + std::to_string(maxScatterRadius));
    // A muzzle assigned beforehand wins over the lookup by name. When neither exists, aiming,
    // scatter and the alarm fall back to the transform of the owner or the gun.
    if (!Muzzle) Muzzle.Reset(GetTransform().Find(MuzzleName));
    if (!Muzzle) engine::Log::Error("Can't find Muzzle");
    Archetype = WeaponArchetype::Ranged;
    if (WeaponObjects.empty()) WeaponObjects.emplace_back(&GetGameObject());
}

void RangedWeapon::Init() {
    Weapon::Init();
    // The cast gives null for an owner that is not a player body. The rest of the class reads that
    // null as a gun that aims along its owner's forward axis, spends no stamina and raises no
    // alarm.
    player.Reset(dynamic_cast<player::Player*>(WeaponOwner()));
    if (player) FetchContainer();
    // Fills the gun at once, without the reload wait. The count can be stamina here, so a stamina
    // gun that cannot pay for one shot also takes this path.
    if (AmmoInCartridgeCount() <= 0) RechargeFinish();
}

// Drops the carrier's callbacks and empties the cartridge into the reserve, so a later Init finds
// zero rounds and fills the gun again.
void RangedWeapon::DeInit() {
    AmmoChangedEvent = nullptr;
    RechargeStartedEvent = nullptr;
    Discharge();
}

// Once found, the container is held and not looked up again. While there is no manager the result
// stays null, and the next call tries again.
JointAmmoContainer* RangedWeapon::FetchContainer() {
    if (!AmmoContainer) {
        if (AmmoManager* ammo = AmmoManager::Instance()) AmmoContainer.Reset(ammo->GetContainer(AmmoType));
    }
    return AmmoContainer.Get();
}

int RangedWeapon::AmmoInCartridgeCount() const {
    const player::Player* body = player.Get();
    if (body != nullptr && EnergyCost > 0) {
        // Whole shots the stamina can pay for: 25 stamina at a cost of 10 gives 2, and the
        // remaining 5 do not count.
        return static_cast<int>(std::floor(body->stats.stamina.Current / EnergyCost));
    }
    return ammoInCartridgeCount;
}

// A held container takes precedence over the gun's own counter. AddToReserve chooses the same way,
// so reads and writes reach the same number.
int RangedWeapon::ReserveCount() const {
    const JointAmmoContainer* container = AmmoContainer.Get();
    return container != nullptr ? container->AmmoCount() : AmmoOutOfCartridgeCount;
}

void RangedWeapon::AddToReserve(int amount) {
    if (JointAmmoContainer* container = AmmoContainer.Get()) {
        container->SetAmmoCount(container->AmmoCount() + amount);
    } else {
        AmmoOutOfCartridgeCount += amount;
    }
}

int RangedWeapon::AmmoCount() {
    FetchContainer();
    // Adds the raw cartridge field, so stamina is left out of this total, unlike in AmmoCountText.
    return ReserveCount() + ammoInCartridgeCount;
}

std::string RangedWeapon::AmmoCountText() {
    if (!IsFiniteAmmo) return std::to_string(AmmoInCartridgeCount());
    FetchContainer();
    return std::to_string(AmmoInCartridgeCount()) + " / " + std::to_string(ReserveCount());
}

// Casts a ray as long as AttackDistance against the Character layer, from the camera for a player
// and from the muzzle along the owner's forward axis otherwise. With no owner, target manager,
// camera or layer the answer is false, so the shot is not held back.
bool RangedWeapon::AimsAtFriend(bool humanBody) const {
    const player::HitEntity* owner = WeaponOwner();
    if (owner == nullptr) return false;
    engine::Vector3 origin{0, 0, 0};
    engine::Vector3 direction{0, 0, 1};
    if (player) {
        player::TargetManager* targets = player::TargetManager::Instance();
        if (targets == nullptr || !targets->Camera) return false;
        const engine::Ray ray = targets->GetCameraScreenPointToRay();
        origin = ray.origin;
        direction = ray.direction;
    } else {
        origin = Muzzle ? Muzzle->Position() : owner->GetTransform().Position();
        direction = owner->GetTransform().Forward();
    }
    const int layer = engine::LayerMask::NameToLayer("Character");
    // An unknown layer name gives a negative index, and shifting by it would be undefined.
    if (layer < 0) return false;
    // The shooter's own colliders lie in the camera's aim behind it: they are not a friend in
    // the way.
    std::array<engine::RaycastHit, 4> hits;
    const int count = engine::Physics::RaycastNonAlloc(origin, direction, hits, AttackDistance, 1 << layer,
                                                       engine::QueryTriggerInteraction::Ignore);
    // The first collider not belonging to the owner settles the answer, even when it carries no
    // entity, which counts as no friend. At most four hits are looked at.
    for (int i = 0; i < count; ++i) {
        const engine::Collider* collider = hits[static_cast<size_t>(i)].collider;
        if (collider == nullptr) continue;
        const player::HitEntity* entity = humanBody ? collider->GetGameObject().GetComponent<player::Human>()
                                                    : collider->GetGameObject().GetComponent<player::HitEntity>();
        if (entity == owner) continue;
        return entity != nullptr && IsFriendly(entity->Faction, owner->Faction);
    }
    return false;
}

// The order of the tests is their priority: a friend in the aim beats the cooldown, and the
// cooldown beats the reload. Asking has side effects: it renews the time that keeps a big gun's
// model in view, and an empty cartridge can start its reload here.
RangedAttackState RangedWeapon::GetRangedAttackState() {
    LastGetStateTime = engine::Time::ScaledTime();
    if (AimsAtFriend()) return RangedAttackState::ShootInFriendly;
    if (IsOnCooldown()) return RangedAttackState::Idle;
    if (IsRecharging) return RangedAttackState::Recharge;
    if (AmmoInCartridgeCount() > 0) return RangedAttackState::Shoot;
    CheckRecharge();
    // IsRecharging is read again because CheckRecharge may just have started a reload. A gun with
    // an energy cost answers Idle in that case.
    return IsRecharging && EnergyCost == 0 ? RangedAttackState::Recharge : RangedAttackState::Idle;
}

void RangedWeapon::ChangeAmmo(int amount) {
    if (amount <= 0) {
        if (player::Player* body = player.Get(); body != nullptr && EnergyCost != 0) {
            // A stamina gun pays one EnergyCost per call, whatever the amount, while a cartridge
            // loses exactly the amount passed.
            body->stats.stamina.Change(-EnergyCost);
        } else {
            ammoInCartridgeCount += amount;
        }
    } else {
        FetchContainer();
        AddToReserve(amount);
    }
    if (AmmoChangedEvent) AmmoChangedEvent(*this);
}

bool RangedWeapon::IsPlayersCurrentWeapon() const {
    const player::Player* body = player.Get();
    return body != nullptr && body->CheckIsPlayerWeapon(this);
}

void RangedWeapon::CheckRecharge() {
    FetchContainer();
    if (!IsFiniteAmmo && IsTemporary && IsPlayersCurrentWeapon() && !items_shop::ABTestConfigure::IsFreeWeapons()) {
        // A temporary helper weapon lasts one cartridge.
        if (items_shop::HelperItemManager* helpers = items_shop::HelperItemManager::Instance())
            helpers->UnEquipWeapon();
        // Leaving here keeps the weapon just handed back from starting a reload.
        return;
    }
    const int reserve = ReserveCount();
    // Needs no reload running, room in the cartridge and something to fill it with. With capacity
    // 30, 12 loaded and 5 in reserve the reload starts; with a reserve of 0 it starts only for
    // infinite ammunition.
    if (!IsRecharging && (reserve > 0 || !IsFiniteAmmo) && ammoInCartridgeCount < AmmoCartridgeCapacity) {
        StartRoutine(Recharge());
    }
    // Limited to the gun in the player's hands, so other guns running dry open no panel. An energy
    // cost leads to the stamina offer, anything else to the ammunition offer.
    if (reserve <= 0 && IsFiniteAmmo && IsPlayersCurrentWeapon()) {
        if (EnergyCost != 0) {
            if (items_shop::RefillStaminaManager* refill = items_shop::RefillStaminaManager::Instance()) refill->Show();
        } else if (interface::UIGame* hud = interface::UIGame::Instance()) {
            hud->ShowBuyAmmoPanel();
        }
    }
}

// Skips the tests of CheckRecharge, so neither a full cartridge nor an empty reserve holds it
// back; the caller decides when a reload is due.
void RangedWeapon::RechargeCall() {
    StartRoutine(Recharge());
}

void RangedWeapon::RechargeStart() {
    IsRecharging = true;
    rechargeStartTime = engine::Time::ScaledTime();
    if (RechargeStartedEvent) RechargeStartedEvent(*this);
    if (BigGun) {
        // Update leaves the models alone during a reload, so they are shown here and stay shown
        // until it ends.
        for (const auto& object : WeaponObjects) {
            if (engine::GameObject* g = object.Get()) g->SetActive(true);
        }
    }
}

float RangedWeapon::EffectiveRechargeDelay() const {
    // A reload time of 0 or less counts as one second, for the reload and its share alike, so
    // the share never divides by zero and never reads as reloading once the gun is full.
    return RechargeDelay > 0 ? RechargeDelay : 1.0f;
}

// The flag goes up before the wait and the rounds move only after it, so until then the cartridge
// keeps its old count.
engine::Routine RangedWeapon::Recharge() {
    RechargeStart();
    co_await engine::WaitForSeconds{EffectiveRechargeDelay()};
    RechargeFinish();
}

// With a delay of 2 seconds, half a second after the start reads 0.25. The value keeps growing
// past 1 until the next reload restarts the clock.
float RangedWeapon::GetRechargeStatus() const {
    return (engine::Time::ScaledTime() - rechargeStartTime) / EffectiveRechargeDelay();
}

void RangedWeapon::SaveReserve() {
    if (EnergyCost > 0) return;
    player::PlayerManager* players = player::PlayerManager::Instance();
    // The test of player itself matters: a missing owner and a missing default player would
    // otherwise compare equal.
    if (players == nullptr || !player || players->DefaultPlayer.Get() != player.Get()) return;
    if (JointAmmoContainer* container = AmmoContainer.Get()) container->SaveAmmo();
}

void RangedWeapon::RechargeFinish() {
    IsRecharging = false;
    if (IsFiniteAmmo) {
        FetchContainer();
        const int reserve = ReserveCount();
        // Moves no more than fits and no more than the reserve holds. With capacity 30 and 12
        // loaded, a reserve of 50 gives 18 and a reserve of 10 gives 10. A cartridge above
        // capacity yields a negative number, which sends the surplus back to the reserve.
        const int moved = reserve < 0 ? 0 : std::min(AmmoCartridgeCapacity - ammoInCartridgeCount, reserve);
        ammoInCartridgeCount += moved;
        AddToReserve(-moved);
    } else {
        ammoInCartridgeCount = AmmoCartridgeCapacity;
    }
    // Both notices go out after the counts are settled, so listeners read the new values.
    if (AmmoChangedEvent) AmmoChangedEvent(*this);
    RechargeSuccessfullEvent.Invoke(*this);
    SaveReserve();
}

void RangedWeapon::Discharge() {
    if (IsFiniteAmmo) {
        FetchContainer();
        // The reserve gains what the cartridge is about to lose, so the finite total stays the
        // same.
        AddToReserve(ammoInCartridgeCount);
        SaveReserve();
    }
    ammoInCartridgeCount = 0;
}

void RangedWeapon::OnDisable() {
    // Completes an interrupted reload at once. A flag left standing would make
    // GetRangedAttackState keep answering Recharge.
    if (IsRecharging) RechargeFinish();
}

void RangedWeapon::Update() {
    if (!BigGun || IsRecharging) return;
    // The models stay in view for one second after the last state query, so a carrier that keeps
    // asking keeps them visible.
    const bool show = engine::Time::ScaledTime() <= LastGetStateTime + TimeToDisableBigGunModel;
    for (const auto& object : WeaponObjects) {
        engine::GameObject* g = object.Get();
        // The gun's own object, which Start lists when no other is given, is skipped because it
        // carries this component.
        if (g != nullptr && g != &GetGameObject() && g->ActiveSelf() != show) g->SetActive(show);
    }
}

bool RangedWeapon::PrepareAttack() {
    if (GetRangedAttackState() != RangedAttackState::Shoot) return false;
    // Stamped before the two callbacks, so a listener that asks for the state already sees the new
    // attack time.
    lastAttackTime = engine::Time::ScaledTime();
    ChangeAmmo(-1);
    if (PerformAttackEvent) PerformAttackEvent(*this);
    return true;
}

engine::Vector3 RangedWeapon::GetScatterVector() {
    if (ScatterAngle == 0) return {0, 0, 0};
    engine::Random& random = engine::World::Current().random;
    const float u = random.Value();
    const float theta = random.Range(0.0f, 360.0f) * engine::Deg2Rad;
    // Squaring u draws shots toward the centre: 0.5 lands at a quarter of the radius instead of
    // half. A player's scatter stat then scales the result.
    float r = u * u * maxScatterRadius;
    if (const player::Player* body = player.Get()) r *= body->stats.GetPlayerStat(player::StatsList::ScatterBullets);
    // The offset lies across the forward axis of the first transform available: muzzle, owner,
    // then the gun itself.
    const engine::Transform& axes =
        Muzzle ? *Muzzle : (WeaponOwner() != nullptr ? WeaponOwner()->GetTransform() : GetTransform());
    return axes.Up() * (r * std::sin(theta)) + axes.Right() * (r * std::cos(theta));
}

void RangedWeapon::MakeShootTrace(engine::Vector3 direction, float length) {
    if (!Tracer.IsSet()) return;
    if (WeaponManager* effects = WeaponManager::Instance())
        effects->StartTraceSfx(Muzzle.Get(), Tracer, direction, length);
}

// The alarm names WeaponOwner as its source, not the owner passed in. Only a player's gun raises
// it, and a range of 0 or less turns it off.
void RangedWeapon::OnShootAlarm(player::HitEntity* owner, player::HitEntity* victim) {
    (void)owner;
    player::HitEntity* weaponOwner = WeaponOwner();
    if (!player || ShootAlarmRange <= 0 || weaponOwner == nullptr) return;
    const engine::Vector3 position = Muzzle ? Muzzle->Position() : GetTransform().Position();
    player::EntityManager::Instance().OverallAlarm(weaponOwner, victim, position, ShootAlarmRange);
}

void RangedWeapon::Attack(player::HitEntity* owner) {
    if (!PrepareAttack()) return;
    player::TargetManager* targets = player::TargetManager::Instance();
    if (targets == nullptr) return;
    const int pellets = RangedWeaponType == combat::RangedWeaponType::Shotgun ? ShotgunBulletsCount : 1;
    // Each pellet has its own scatter, ray, damage and alarm, while PrepareAttack has spent a
    // single unit for the whole shot.
    for (int i = 0; i < pellets; ++i) {
        const engine::Vector3 scatter = GetScatterVector();
        engine::Vector3 direction{0, 0, 0};
        const player::CastResult& result =
            targets->ShootFromCamera(owner, scatter, direction, AttackDistance, this, true);
        player::HitEntity* victim = result.HitEntity.Get();
        if (result.TargetType == player::TargetType::Enemy && victim != nullptr) {
            if (InflictDamageEvent) {
                InflictDamageEvent(*this, owner, victim, result.HitPosition, result.HitVector, DefenceIgnorence);
            }
            PlayHitSound(result.HitPosition);
        }
        MakeShootTrace(direction, result.RayLength);
        // The hit fields are written before AfterAttackEvent, so its listeners see this pellet and
        // not the previous one.
        LastHitDirectionVector = direction;
        LastHitPosition = result.HitPosition;
        AfterAttackEvent.Invoke(*this);
        OnShootAlarm(owner, result.HitEntity.Get());
    }
    isShooting = true;
}

void RangedWeapon::Attack(player::HitEntity* owner, engine::Vector3 direction) {
    if (!PrepareAttack()) return;
    player::TargetManager* targets = player::TargetManager::Instance();
    if (targets == nullptr) return;
    const int pellets = RangedWeaponType == combat::RangedWeaponType::Shotgun ? ShotgunBulletsCount : 1;
    for (int i = 0; i < pellets; ++i) {
        // The offset is added to the direction, so 0.1 across a unit vector tilts the shot by
        // about 5.7 degrees.
        const engine::Vector3 shot = direction + GetScatterVector();
        const player::CastResult& result =
            Muzzle ? targets->ShootFromAt(owner, Muzzle->Position(), NormalizedOrZero(shot), AttackDistance)
                   : targets->ShootAt(owner, shot, AttackDistance);
        player::HitEntity* victim = result.HitEntity.Get();
        if (result.TargetType == player::TargetType::Enemy && victim != nullptr) {
            if (InflictDamageEvent) {
                InflictDamageEvent(*this, owner, victim, result.HitPosition, result.HitVector, DefenceIgnorence);
            }
            PlayHitSound(result.HitPosition);
        }
        MakeShootTrace(shot, result.RayLength);
        LastHitDirectionVector = shot;
        LastHitPosition = result.HitPosition;
        AfterAttackEvent.Invoke(*this);
        OnShootAlarm(owner, result.HitEntity.Get());
    }
    isShooting = true;
}

// Works out a direction and leaves the state check, spending and scatter to the direction form. A
// null victim returns before any of that, so no round is lost.
void RangedWeapon::Attack(player::HitEntity* owner, player::HitEntity* victim) {
    if (victim == nullptr) return;
    engine::Vector3 direction;
    if (Muzzle) {
        direction =
            NormalizedOrZero(victim->GetTransform().Position() + victim->NPCShootVectorOffset() - Muzzle->Position());
    } else {
        const engine::Vector3 from = owner != nullptr ? owner->GetTransform().Position() : GetTransform().Position();
        direction = victim->GetTransform().Position() - from;
    }
    Attack(owner, direction);
}

}  // namespace game::combat
