/*
 * Drives the first-person player frame by frame. Update runs its steps while the player is active
 * and the game is PLAYING: the look first, then the route walk, the moving shot and the stick,
 * each behind its own flag. The route and the moving shot share path and indexPath, so MovePath
 * clears the shot's flag. Look writes the whole rotation from directionRotation, so the code that
 * turns the player by other means reads the angles back into it. Initialize has to come first, as
 * it sets the manager and joins the start, reset, upgrade and press events.
 */
#include "minigame/player/tt_player.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/physics/character_controller.h"
#include "engine/render/particle_system.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "minigame/flow/audio_controller.h"
#include "minigame/flow/data_manager.h"
#include "minigame/flow/zavere_der_game_manager.h"
#include "minigame/levels/path_script.h"
#include "minigame/player/bullet_scrpit.h"
#include "minigame/player/gun_script.h"
#include "minigame/player/touch_pad.h"

namespace game::minigame {

namespace {

std::string Bum() {
    return fmt::format("bum{}", engine::World::Current().random.Range(1, 3));
}

}  // namespace

void TT_Player::Initialize(ZavereDerGameManager& manager) {
    gameManager = &manager;
    isActive = false;
    hasPathShot = false;
    die = false;
    // A repeated Initialize starts from an empty list, so the handles of an earlier call don't
    // pile up beside the new ones.
    subscriptions_.clear();
    subscriptions_.push_back(manager.onStartGame.Join([this] {
        isActive = true;
        // Look adds drags to this value, so it starts from where the transform faces when play
        // begins.
        directionRotation = GetTransform().EulerAngles();
    }));
    directionRotation = GetTransform().EulerAngles();
    subscriptions_.push_back(manager.onResetGame.Join([this] { ResetLevel(); }));
    DataManager::Events& events = DataManager::events();
    subscriptions_.push_back(events.onUpLvDamge.Join([this](float plus) { UpLvDamge(plus); }));
    subscriptions_.push_back(events.onUpLvNumberBullets.Join([this](float plus) { UplvTotalBullet(plus); }));
    subscriptions_.push_back(events.onUpLvReload.Join([this](float plus) { UplvReloadTime(plus); }));
    subscriptions_.push_back(events.onUpLvTimesShots.Join([this](float plus) { UplvTimeShoot(plus); }));
    if (TouchPad* pad = touchPad.Get())
        subscriptions_.push_back(pad->onPressed.Join([this](bool down) { SetMouseDown(down); }));
    if (GunScript* gun = gunScript.Get()) gun->Initialize(*this);
    isJoystick = true;
}

void TT_Player::Update() {
    ZavereDerGameManager* manager = gameManager.Get();
    if (!isActive || manager == nullptr || manager->gameState() != GameState::PLAYING) return;
    Look();
    if (hasPath) WalkRoute();
    if (hasPathShot) WalkShot();
    if (isJoystick) Stick();
}

void TT_Player::Look() {
    // A route steers the view itself, so drags are ignored until it ends; they are also ignored
    // after death.
    if (!isMouseDown || hasPath || die) return;
    TouchPad* pad = touchPad.Get();
    const engine::Vector2 delta = pad != nullptr ? pad->delta : engine::Vector2(0, 0);
    directionCam = engine::Vector3(delta.x, delta.y, 0);
    // Pitch is held within 10 degrees of level: at pitch 9, a delta.y of -10 with lookSpeed 0.2
    // adds 2, and 11 is cut to 10. Yaw below has no limit.
    directionRotation.x = std::clamp(directionRotation.x - delta.y * lookSpeed, -10.0f, 10.0f);
    directionRotation.y += delta.x * lookSpeed;
    GetTransform().SetEulerAngles(directionRotation);
}

void TT_Player::WalkRoute() {
    if (indexPath >= static_cast<int>(path.size())) return;
    engine::Transform* node = path[indexPath].Get();
    if (node == nullptr) {
        ++indexPath;
        return;
    }
    PathScript* marker = node->GetGameObject().GetComponent<PathScript>();
    // The flag lets a marker start its player animation on the first frame that heads for it, not
    // again on each later frame of the same leg.
    if (marker != nullptr && !marker->active) {
        marker->active = true;
        marker->SetAnimPlayer(*this);
    }
    engine::Transform& t = GetTransform();
    const engine::Vector3 before = t.Position();
    const engine::Vector3 goal = node->Position();
    // MoveTowards stops at the goal instead of passing it, so the tiny arrival distance below can
    // be met. At speed 5, a frame of 0.02 s moves at most 0.1 m.
    t.SetPosition(engine::MoveTowards(before, goal, speed * engine::Time::DeltaTime()));
    const engine::Vector3 toward = goal - before;
    // The direction comes from the position before the step; when the player already stands on the
    // node it has no length, and no facing can be made from it.
    if (glm::length(toward) > 0.00001f) t.SetRotation(glm::slerp(t.Rotation(), engine::LookRotation(toward), 0.1f));
    // Keeps the look angles in step with the walk, so the first drag after the route doesn't snap
    // the view back to an old angle.
    directionRotation = t.EulerAngles();
    if (glm::distance(t.Position(), goal) >= 0.00001f) return;
    if (marker != nullptr) {
        AudioController::Instance().PlayOneShot("footstep_dirt_walk_run_09", 1);
        AudioController::Instance().PlayOneShot("hitDamage", 1);
    }
    ++indexPath;
    if (indexPath < static_cast<int>(path.size())) return;
    turn_ = engine::Tweens::RotateQuaternion(t, node->Rotation(), 0.3f).OnComplete([this] {
        directionRotation = GetTransform().EulerAngles();
    });
    // Cleared before the callback runs: a callback that calls MovePath sets it again, and clearing
    // it afterwards would cancel the new route.
    hasPath = false;
    SetHandRun(false);
    if (onComplete) {
        // Runs a copy, because the callback may start another route through MovePath, which
        // replaces onComplete while the old function is still running.
        std::function<void()> done = onComplete;
        done();
    }
}

void TT_Player::MoveShoot(const std::vector<engine::Ref<engine::Transform>>& route, int type) {
    path = route;
    typeMove = type;
    hasPathShot = !route.empty();
    // Backwards starts at the last node: three nodes are visited as 2, 1, 0, and index -1 then
    // ends the walk. An empty route gives -1 at once, but hasPathShot is false, so WalkShot isn't
    // run.
    indexPath = type == 1 ? static_cast<int>(route.size()) - 1 : 0;
}

void TT_Player::WalkShot() {
    const bool backwards = typeMove == 1;
    if (indexPath < 0 || indexPath >= static_cast<int>(path.size())) {
        hasPathShot = false;
        return;
    }
    engine::Transform* node = path[indexPath].Get();
    engine::Transform& t = GetTransform();
    // An empty node reference counts as reached, and the index moves on past it.
    if (node != nullptr) {
        t.SetPosition(
            engine::MoveTowards(t.Position(), node->Position(), (backwards ? 5.0f : 7.0f) * engine::Time::DeltaTime()));
        if (glm::distance(t.Position(), node->Position()) >= 0.00001f) return;
    }
    indexPath += backwards ? -1 : 1;
    if (indexPath < 0 || indexPath >= static_cast<int>(path.size())) hasPathShot = false;
}

void TT_Player::Stick() {
    engine::RectTransform* stick = thumb.Get();
    engine::Transform* point = pointCheckDir.Get();
    if (stick == nullptr || point == nullptr) return;
    const engine::Vector2 at = stick->AnchoredPosition();
    // The stick's screen offset becomes a point on the ground plane, its y turned into local z, so
    // the point's parent decides which way forward is.
    point->SetLocalPosition(engine::Vector3(at.x, 0, at.y));
    const engine::Vector3 offset = point->Position() - GetTransform().Position();
    // Normalizing drops how far the stick is pushed, so the speed is 2 m/s for any push. The
    // length check avoids dividing by zero and leaves dir zero, which also stops the hands' run.
    dir = glm::length(offset) > 0 ? glm::normalize(offset) : engine::Vector3(0, 0, 0);
    SetHandRun(glm::length(dir) > 0);
    if (engine::CharacterController* controller = characterController.Get())
        controller->Move(dir * 2.0f * engine::Time::DeltaTime());
}

void TT_Player::MovePath(const std::vector<engine::Ref<engine::Transform>>& route, std::function<void()> complete) {
    // The stick would move the player off the route in the same frame. It stays off when the route
    // ends, until SetIsJoystick allows it again.
    isJoystick = false;
    hasPath = true;
    hasPathShot = false;
    path = route;
    onComplete = std::move(complete);
    indexPath = 0;
    SetHandRun(true);
}

void TT_Player::MoveEnd(engine::Transform& end) {
    // Stops Update from walking or turning the player while the tween carries the hands.
    isActive = false;
    SetHandRun(true);
    GunScript* gun = gunScript.Get();
    if (gun == nullptr) return;
    engine::Transform& hands = gun->GetTransform();
    hands.LookAt(end.Position());
    // The time is measured from the player, not from the hands: an end point 4 m away takes 2 s.
    const float seconds = 0.5f * glm::distance(GetTransform().Position(), end.Position());
    tween = engine::Tweens::Move(hands, end.Position(), seconds);
}

void TT_Player::Die() {
    ZavereDerGameManager* manager = gameManager.Get();
    if (manager == nullptr || manager->gameState() != GameState::PLAYING) return;
    for (engine::Ref<engine::ParticleSystem>& ref : bloodDieFxs) {
        if (engine::ParticleSystem* fx = ref.Get()) fx->Play();
        // Plays one sound for each list entry, even where the particle reference is empty.
        AudioController::Instance().PlayOneShot(Bum(), 0.8f);
    }
    die = true;
    AudioController::Instance().PlayOneShot("hitblood05", 2);
    if (GunScript* gun = gunScript.Get()) gun->GetGameObject().SetActive(false);
    manager->OnLose();
}

// Undoes what Die and MoveEnd leave behind: the dead flag, the hidden gun, the inactive player and
// the displaced hands. Update still waits for PLAYING, although isActive is set here.
void TT_Player::ResetLevel() {
    if (engine::Transform* cam = cameraPL.Get()) cam->SetLocalEulerAngles(engine::Vector3(0));
    isActive = true;
    die = false;
    if (TouchPad* pad = touchPad.Get()) pad->ResetTouchPad();
    GunScript* gun = gunScript.Get();
    if (gun == nullptr) return;
    gun->GetGameObject().SetActive(true);
    gun->SetInfo();
    // The walk to the end point has to stop before the pose is zeroed, or its next step would move
    // the hands away again.
    tween.Kill();
    gun->GetTransform().SetLocalPosition(engine::Vector3(0));
    gun->GetTransform().SetLocalEulerAngles(engine::Vector3(0));
    SetHandRun(false);
    gun->LastReload();
}

void TT_Player::Ground() {
    SetHandFloat(0);
    AudioController::Instance().PlayOneShot("Run", 0.6f);
}

void TT_Player::Air() {
    SetHandFloat(1);
}

void TT_Player::UpLvDamge(float plus) {
    // The bonus is worked out from the base damage and assigned, not added, so repeated upgrades
    // don't compound: plus 20 on a damge of 50 gives 10.
    if (GunScript* gun = gunScript.Get())
        if (BulletScrpit* b = gun->bullet.Get()) b->damgeBouns = plus / 100 * b->damge;
}

void TT_Player::UplvTimeShoot(float plus) {
    // Stored as seconds to take off the delay: plus 25 on 0.1 s gives 0.025.
    if (GunScript* gun = gunScript.Get()) gun->reduceTime = plus / 100 * gun->roundsPerSecond;
}

void TT_Player::UplvTotalBullet(float plus) {
    // The fraction is kept here and dropped by MagazineSize: plus 15 on 10 cartridges stores 1.5,
    // and the magazine holds 11.
    if (GunScript* gun = gunScript.Get()) gun->bulletPlus = plus / 100 * gun->bulletsIHave;
}

void TT_Player::UplvReloadTime(float plus) {
    if (GunScript* gun = gunScript.Get()) gun->reloadTimePlus = plus / 100;
}

void TT_Player::SetHandRun(bool run) {
    GunScript* gun = gunScript.Get();
    if (engine::Animator* hands = gun != nullptr ? gun->handAnimator.Get() : nullptr) hands->SetBool("Run", run);
}

void TT_Player::SetHandFloat(float value) {
    GunScript* gun = gunScript.Get();
    if (engine::Animator* hands = gun != nullptr ? gun->handAnimator.Get() : nullptr) hands->SetFloat("IntRun", value);
}

}  // namespace game::minigame
