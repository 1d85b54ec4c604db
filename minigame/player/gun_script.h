#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/scenes/prefabs.h"

namespace engine {
class Animator;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game::minigame {

class BulletScrpit;
class TT_Player;

enum class GunStyles { nonautomatic = 0, automatic = 1 };

// The mini-game's gun: a magazine, a delay between shots, a reload played by the hands and a
// recoil kick; its bullets are rays. Upgrades add cartridges, damage, fire rate and reload speed.
class GunScript : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // ---- Operations ----
    void Initialize(TT_Player& owner);
    // Takes the rest pose, no kick, a full magazine.
    void SetInfo();
    // One pull of the trigger: a shot, nothing while reloading, a reload when empty.
    void ShootMethod();
    // Fills the magazine and ends the reload (the reload clip's end event, and every reset).
    void LastReload();
    void PlayMuzzle();
    void DecreaseRecoil();
    // The cartridges a full magazine holds: whole part of bulletsIHave + bulletPlus.
    int MagazineSize() const;

    // ---- Scene data ----
    int id = 1;
    GunStyles currentStyle = GunStyles::automatic;
    // The bullet template, whose damage the upgrade raises.
    engine::Ref<BulletScrpit> bullet;
    engine::Prefab bulletPrefab;
    engine::Ref<engine::Transform> bulletSpawnPlace;
    engine::Ref<engine::Animator> handAnimator;
    engine::Ref<engine::Animator> pointAtkAnimator;
    std::vector<engine::Ref<engine::ParticleSystem>> muzzelFlash;
    float bulletsIHave = 10;
    // Despite its name, the seconds between two shots.
    float roundsPerSecond = 0.1f;
    float maxRecoil = 0.1f;
    float decreaseSpeed = 2;
    float recoilSpeed = 2;

    // ---- State ----
    bool reloading = false;
    float waitTillNextFire = 0;
    int bulletsInTheGun = 0;
    float bulletPlus = 0;
    float reloadTimePlus = 0;
    float reduceTime = 0;
    float currentRecoil = 0;
    engine::Vector3 initialPosition{0, 0, 0};
    engine::Quaternion initialRotation{1, 0, 0, 0};
    engine::Ref<TT_Player> player;
    // Shots taken since the scene started (the summary counts them).
    int shots = 0;

protected:
    void Update() override;

private:
    void Kick(engine::Transform& t);
    void UpdateCount();
    BulletScrpit* TakeBullet();

    // Fired bullets, reused once done, so a shot allocates nothing once the pool has grown.
    std::vector<engine::Ref<BulletScrpit>> fired_;
};

}  // namespace game::minigame
