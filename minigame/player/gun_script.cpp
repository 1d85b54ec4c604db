/*
 * Runs the gun's cycle of firing, recoil, cooldown and reload. Initialize fills the magazine and
 * records the rest pose through SetInfo. While the game is PLAYING, Update eases the gun back to
 * that pose and calls ShootMethod when the trigger and the cooldown allow. A shot takes a bullet
 * from the reusable list and launches it with the template's values; an attempt with an empty
 * magazine starts the reload, which lasts until LastReload is called from the hands' animation.
 */
#include "minigame/player/gun_script.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/particle_system.h"
#include "engine/time/time.h"
#include "minigame/flow/audio_controller.h"
#include "minigame/flow/zavere_der_game_manager.h"
#include "minigame/player/bullet_scrpit.h"
#include "minigame/player/primary_pointer.h"
#include "minigame/player/tt_player.h"
#include "minigame/ui/screen_in_game.h"
#include "minigame/ui/zavere_der_ui_manager.h"

namespace game::minigame {

void GunScript::Initialize(TT_Player& owner) {
    player = &owner;
    bulletsInTheGun = static_cast<int>(bulletsIHave);
    bulletPlus = 0;
    waitTillNextFire -= engine::Time::DeltaTime();
    SetInfo();
}

// Read at SetInfo and at the end of a reload, so a change to bulletPlus reaches the magazine only
// then.
int GunScript::MagazineSize() const {
    return static_cast<int>(bulletsIHave + bulletPlus);
}

// Call it with the gun at rest: the present local pose becomes the one that Update returns to
// after each kick.
void GunScript::SetInfo() {
    initialPosition = GetTransform().LocalPosition();
    initialRotation = GetTransform().LocalRotation();
    currentRecoil = 0;
    bulletsInTheGun = MagazineSize();
    UpdateCount();
}

void GunScript::Update() {
    ZavereDerGameManager* manager = ZavereDerGameManager::InstanceOrNull();
    if (manager == nullptr || manager->gameState() != GameState::PLAYING) return;
    engine::Transform& t = GetTransform();
    const float dt = engine::Time::DeltaTime();
    // The share of the remaining way covered this frame: 0.02 s at recoilSpeed 5 gives 0.1. The
    // clamp keeps a long frame from overshooting the rest pose.
    const float back = std::clamp(dt * recoilSpeed, 0.0f, 1.0f);
    t.SetLocalPosition(t.LocalPosition() + (initialPosition - t.LocalPosition()) * back);
    t.SetLocalRotation(glm::slerp(t.LocalRotation(), initialRotation, std::clamp(dt * recoilSpeed, 0.0f, 1.0f)));
    TT_Player* owner = player.Get();
    // No shot without a bullet template, while the player walks a path, or during the cooldown;
    // the aim's flag is cleared as well, so its animation stops.
    if (!bullet || (owner != nullptr && owner->hasPath) || waitTillNextFire > 0) {
        if (engine::Animator* aim = pointAtkAnimator.Get()) aim->SetBool("Shoot", false);
    } else if (currentStyle == GunStyles::automatic ? PrimaryPointer::Held() : PrimaryPointer::Down()) {
        ShootMethod();
    }
    waitTillNextFire -= dt;
}

// currentRecoil is never negative, so adding maxRecoil and capping always gives maxRecoil;
// DecreaseRecoil lowers it again after the shot.
void GunScript::Kick(engine::Transform& t) {
    currentRecoil = std::min(currentRecoil + maxRecoil, maxRecoil);
    engine::Random& random = engine::World::Current().random;
    const float r1 = random.Range(-maxRecoil, currentRecoil);
    const float r2 = random.Range(-maxRecoil, currentRecoil);
    const float r3 = random.Range(-maxRecoil, currentRecoil);
    t.SetLocalPosition(t.LocalPosition() - (engine::Vector3(1, 0, 0) * r1 + engine::Vector3(0, 1, 0) * r2));
    engine::Vector3 euler = t.LocalEulerAngles();
    euler.x -= r3 * 0.5f;
    t.SetLocalEulerAngles(euler);
}

void GunScript::ShootMethod() {
    engine::Animator* aim = pointAtkAnimator.Get();
    // A held trigger keeps calling this during the reload, so the flag blocks both shots and a
    // second start of the reload.
    if (reloading) {
        if (aim != nullptr) aim->SetBool("Shoot", false);
        return;
    }
    if (bulletsInTheGun > 0) {
        AudioController::Instance().PlayOneShot("shoot", 0.4f);
        if (aim != nullptr) aim->SetBool("Shoot", true);
        Kick(GetTransform());
        if (BulletScrpit* shot = TakeBullet()) {
            engine::Transform* from = bulletSpawnPlace.Get();
            if (from != nullptr) {
                // The parent is set first, then the world pose, so the bullet leaves exactly from
                // the muzzle; both precede Launch, which makes it active.
                shot->GetTransform().SetParent(from, false);
                shot->GetTransform().SetPositionAndRotation(from->Position(), from->Rotation());
            }
            shot->Launch(*bullet);
        }
        PlayMuzzle();
        --bulletsInTheGun;
        ++shots;
        // roundsPerSecond serves as the seconds between two shots: 0.1 with a reduceTime of 0.02
        // waits 0.08 s. The floor of 0.001 keeps the wait positive when the reduction is larger
        // than the interval.
        waitTillNextFire = std::max(roundsPerSecond - reduceTime, 0.001f);
        DecreaseRecoil();
        UpdateCount();
        return;
    }
    reloading = true;
    if (engine::Animator* hands = handAnimator.Get()) {
        // A bonus of 0.5 plays the clip at 1.5 times its speed. As the clip's end finishes the
        // reload, this shortens the reload itself.
        hands->speed = 1 + reloadTimePlus;
        hands->SetBool("Reload", true);
    }
    AudioController::Instance().PlayOneShot("reload", 1);
    if (aim != nullptr) aim->SetBool("Shoot", false);
}

// A finished bullet is reused first; a new one is made only when all others are still in use, so
// the list grows to the largest number out at once. Null means no prefab or no BulletScrpit on it,
// and the shot then goes on without a bullet.
BulletScrpit* GunScript::TakeBullet() {
    for (engine::Ref<BulletScrpit>& ref : fired_)
        if (BulletScrpit* b = ref.Get(); b != nullptr && b->done) return b;
    if (!bulletPrefab.IsSet()) return nullptr;
    engine::GameObject* made = engine::Instantiate(bulletPrefab, bulletSpawnPlace.Get());
    BulletScrpit* b = made != nullptr ? made->GetComponent<BulletScrpit>() : nullptr;
    if (b != nullptr) fired_.emplace_back(b);
    return b;
}

void GunScript::PlayMuzzle() {
    for (engine::Ref<engine::ParticleSystem>& ref : muzzelFlash)
        if (engine::ParticleSystem* fx = ref.Get()) fx->Play();
}

void GunScript::DecreaseRecoil() {
    currentRecoil = std::clamp(currentRecoil - engine::Time::DeltaTime() * decreaseSpeed, 0.0f, maxRecoil);
}

// The only place that clears reloading, so the gun stays blocked until this call. The hands' speed
// goes back to 1 so that the reload bonus doesn't carry over to their other clips.
void GunScript::LastReload() {
    bulletsInTheGun = MagazineSize();
    reloading = false;
    if (engine::Animator* hands = handAnimator.Get()) {
        hands->speed = 1;
        hands->SetBool("Reload", false);
    }
    UpdateCount();
}

void GunScript::UpdateCount() {
    ZavereDerUIManager* ui = ZavereDerUIManager::InstanceOrNull();
    if (ui == nullptr) return;
    // The count is shown only if the in-game screen is the active one; otherwise the update is
    // dropped.
    if (ScreenInGame* screen = ui->ActiveScreen<ScreenInGame>()) screen->UpdateCount(bulletsInTheGun);
}

}  // namespace game::minigame
