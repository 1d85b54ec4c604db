#pragma once

#include <string>

#include "combat/weapons/weapon.h"
#include "engine/core/event.h"
#include "engine/routines/routine.h"
#include "engine/scenes/prefabs.h"

namespace engine {
class Transform;
}

namespace game::player {
class Player;
}

namespace game::combat {

class JointAmmoContainer;

// Firearms and energy weapons: a cartridge with a reserve behind it, reloading, scatter and
// pellets, the check that refuses to shoot at friends, the shot as a ray through the aiming
// service, the alarm a shot raises, and the data tracers draw from.
class RangedWeapon : public Weapon {
public:
    static constexpr float TimeToDisableBigGunModel = 1;
    static constexpr const char* MuzzleName = "Muzzle";

    explicit RangedWeapon(engine::GameObject& owner);

    void Init() override;
    void DeInit() override;
    // The player's form: through the crosshair, one ray per pellet.
    void Attack(player::HitEntity* owner) override;
    // Along a direction from the muzzle (vehicle guns, NPCs).
    void Attack(player::HitEntity* owner, engine::Vector3 direction) override;
    // At a victim's aim point (armed NPCs).
    void Attack(player::HitEntity* owner, player::HitEntity* victim) override;
    void EndAttack() override { isShooting = false; }

    // Ammunition in the cartridge (a player's stamina gun counts its stamina in shots).
    virtual int AmmoInCartridgeCount() const;
    virtual void SetAmmoInCartridgeCount(int value) { ammoInCartridgeCount = value; }
    bool IsCartridgeEmpty() const { return AmmoInCartridgeCount() <= 0; }
    // Cartridge plus reserve.
    virtual int AmmoCount();
    // "cartridge / reserve", or the cartridge alone with infinite ammunition.
    virtual std::string AmmoCountText();
    // Friends in the aim, cooldown, reload, ammunition: whether the gun can shoot now (an empty
    // cartridge starts its reload).
    virtual RangedAttackState GetRangedAttackState();
    // amount <= 0 spends from the cartridge (or stamina), above 0 adds to the reserve.
    virtual void ChangeAmmo(int amount);

    // A random offset of the shot direction inside the scatter cone.
    engine::Vector3 ScatterVector() { return GetScatterVector(); }
    // Starts the reload routine (vehicle guns after each shot).
    void RechargeCall();
    // The share of the reload done (not clamped).
    float GetRechargeStatus() const;
    // Ends a reload at once: the cartridge fills from the reserve (or wholly, with infinite
    // ammunition).
    void RechargeFinish();
    // Puts the cartridge back into the reserve.
    void Discharge();
    // Starts the reload when one is possible and needed; an empty reserve offers more.
    void CheckRecharge();
    void PlayRechargeSound(engine::GameObject* source) const { PlaySound(source, RechargeSound); }
    void SetScatterCalculateFromMuzzle() { scatterCalculateFromMuzzle = true; }
    player::Player* PlayerOwner() const { return player.Get(); }
    // The reserve: the container's count, else AmmoOutOfCartridgeCount.
    int ReserveCount() const;

    combat::RangedWeaponType RangedWeaponType = combat::RangedWeaponType::Pistol;
    bool BigGun = false;
    ShotSFXType ShotSfx = ShotSFXType::Gun;
    // When set, each shot draws a tracer.
    engine::Prefab Tracer;
    core::AudioClip RechargeSound;
    int ShotgunBulletsCount = 8;
    float RechargeDelay = 1;
    float ScatterAngle = 0;
    float FireKickPower = 0;
    bool IsFiniteAmmo = true;
    float ShootAlarmRange = 10;
    engine::Ref<engine::Transform> Muzzle;
    bool IgnoreMuzzleDirection = false;
    bool IsRecharging = false;
    engine::Ref<JointAmmoContainer> AmmoContainer;
    float RangedFireDistanceNPC = 15;
    int AmmoCartridgeCapacity = 1;
    // The reserve when the gun has no ammunition container (NPC and vehicle guns).
    int AmmoOutOfCartridgeCount = 0;
    int ammoInCartridgeCount = 0;
    // Stamina per shot; above 0 the gun runs on the player's stamina.
    float EnergyCost = 0;
    engine::Vector3 LastHitDirectionVector{0, 0, 0};
    engine::Vector3 LastHitPosition{0, 0, 0};
    float LastGetStateTime = 0;
    float rechargeStartTime = 0;
    float maxScatterRadius = 0;

    // Set by the carrier; each assignment replaces the one before.
    AttackEvent AmmoChangedEvent;
    AttackEvent RechargeStartedEvent;
    engine::Event<Weapon&> RechargeSuccessfullEvent;
    // After each shot ray (tracers join it).
    engine::Event<Weapon&> AfterAttackEvent;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

    // The common first step of every shot: the state must be Shoot; then the cooldown starts,
    // one unit is spent and the attack is announced. False when the shot does not happen.
    bool PrepareAttack();
    engine::Vector3 GetScatterVector();
    void MakeShootTrace(engine::Vector3 direction, float length);
    void OnShootAlarm(player::HitEntity* owner, player::HitEntity* victim);
    // Whether the aim ray meets a friend of the owner (the state ShootInFriendly); with
    // humanBody the friend is the human body of the collider met.
    bool AimsAtFriend(bool humanBody = false) const;
    // The container of the gun's ammunition from the ammunition manager, when not yet held.
    JointAmmoContainer* FetchContainer();
    // The owner is a player body holding this gun.
    bool IsPlayersCurrentWeapon() const;
    // Saves the container for the default player's own guns.
    void SaveReserve();

    engine::Ref<player::Player> player;
    bool scatterCalculateFromMuzzle = false;

private:
    // RechargeDelay, with 0 or less counting as one second.
    float EffectiveRechargeDelay() const;
    engine::Routine Recharge();
    void RechargeStart();
    void AddToReserve(int amount);
};

}  // namespace game::combat
