/*
 * Scales an enemy to the mini-game's level, runs it at the player and settles its death.
 * Initialize has to come first, since it sets target, hp and the scaled speed; Active then sets
 * isActive, without which Update returns at once. Update steers by the flat distance to the player
 * and, within reach, kills instead of moving. Damge lowers currentHp and at zero goes through the
 * animator handle if there is one, else straight to Death, which pays the gold and raises
 * onEnemyDie, the event the station counts.
 */
#include "minigame/levels/zavere_der_enemy.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/time/time.h"
#include "minigame/flow/audio_controller.h"
#include "minigame/flow/data_manager.h"
#include "minigame/flow/zavere_der_game_manager.h"
#include "minigame/levels/rocket.h"
#include "minigame/levels/sprite_bar.h"
#include "minigame/levels/zavere_der_animator_handle.h"
#include "minigame/levels/zavere_der_level_manager.h"
#include "minigame/player/tt_player.h"

namespace game::minigame {

namespace {

// Picks one of the two clips bum1 and bum2: the integer Range leaves out its upper bound, as the
// template draw in the station also relies on.
std::string Bum() {
    return fmt::format("bum{}", engine::World::Current().random.Range(1, 3));
}

}  // namespace

void ZavereDerEnemy::Initialize(ZavereDerLevelManager& manager) {
    levelManager = &manager;
    const int level = ZavereDerGameManager::Level();
    target = manager.gameManager ? manager.gameManager->player.Get() : nullptr;
    speed = speed + 0.2f * static_cast<float>(level);
    const float f = level < 11 ? 0.03f : 0.1f;
    // The hp bonus jumps at level 11: a base of 100 gives 100 + 100 * 10 * 0.03 = 130 at level 10,
    // but 100 + 100 * 11 * 0.1 = 210 at level 11.
    hp = hp + hp * static_cast<float>(level) * f;
    // Integer division: level 1 pays nothing, level 5 pays 2.
    gold = level / 2;
    currentHp = hp;
    if (SpriteBar* bar = hpBar.Get()) bar->UpdateBar(1);
    if (ZavereDerGameManager* gm = manager.gameManager.Get()) finish_ = gm->onFinishGame.Join([this] { Stop(); });
    if (ZavereDerAnimatorHandle* handle = animatorHandle.Get()) handle->Initialize(*this);
    GetGameObject().SetActive(false);
    // The spread comes after the level's bonus: at level 5 a base speed of 3 becomes 4, then a
    // random value from 3 to 5, so a group doesn't run in step.
    speed = engine::World::Current().random.Range(speed - 1, speed + 1);
    if (ZavereDerAnimatorHandle* handle = animatorHandle.Get()) handle->SetAnimated();
}

void ZavereDerEnemy::Active() {
    engine::Transform& t = GetTransform();
    engine::RaycastHit hit;
    // The ray starts at the enemy's own position, so the station has to place it at its spawn
    // point before calling Active. Without a hit the enemy stays where it was put.
    if (engine::Physics::Raycast(t.Position(), engine::Vector3(0, -1, 0), hit, 2.0f,
                                 engine::LayerMask::GetMask({"Terrain"})))
        t.SetPosition(hit.point);
    isActive = true;
    GetGameObject().SetActive(true);
    if (engine::ParticleSystem* fx = spawnFX.Get()) fx->Play();
    if (engine::AudioSource* scream = screamSFX.Get()) scream->Play();
    if (ZavereDerAnimatorHandle* handle = animatorHandle.Get())
        if (engine::Animator* a = handle->animator()) a->SetBool("IsRun", true);
}

void ZavereDerEnemy::Stop() {
    if (!GetGameObject().ActiveInHierarchy()) return;
    if (ZavereDerAnimatorHandle* handle = animatorHandle.Get())
        if (engine::Animator* a = handle->animator()) a->SetBool("IsRun", false);
}

void ZavereDerEnemy::Update() {
    if (!isActive) return;
    ZavereDerGameManager* gm = ZavereDerGameManager::InstanceOrNull();
    TT_Player* player = target.Get();
    if (gm == nullptr || player == nullptr || gm->gameState() != GameState::PLAYING) return;
    engine::Transform& t = GetTransform();
    engine::Vector3 offset = player->GetTransform().Position() - t.Position();
    // Height is dropped, so an enemy above or below the player is still in reach, and the body
    // turns without tilting.
    offset.y = 0;
    const float distance = glm::length(offset);
    if (distance <= kReach) {
        player->Die();
        if (engine::Transform* cam = player->cameraPL.Get()) cam->LookAt(t.Position());
        AudioController::Instance().PlayOneShot(Bum(), 1);
        if (typeEnemy == TypeEnemy::Air) {
            FireRocket();
        } else if (ZavereDerAnimatorHandle* handle = animatorHandle.Get()) {
            if (engine::Animator* a = handle->animator()) a->CrossFadeInFixedTime("Attack", 0.1f);
        }
        return;
    }
    // The division can't hit zero: a distance up to kReach has already returned above.
    const engine::Vector3 direction = offset / distance;
    t.SetRotation(engine::LookRotation(direction));
    if (engine::CharacterController* controller = characterController.Get()) {
        controller->Move(direction * speed * engine::Time::DeltaTime());
        // A second move pushes ground enemies down by 1 each frame, not scaled by time, so they
        // follow falling terrain; air enemies keep their height.
        if (typeEnemy == TypeEnemy::Ground) controller->Move(engine::Vector3(0, -1, 0));
    }
}

void ZavereDerEnemy::FireRocket() {
    if (!rocketPrf.IsSet()) return;
    engine::Transform* holder = RocketHolder.Get();
    // Without a holder the rocket hangs under the enemy itself.
    engine::GameObject* made = engine::Instantiate(rocketPrf, holder != nullptr ? holder : &GetTransform());
    if (made == nullptr) return;
    made->SetActive(true);
    if (Rocket* rocket = made->GetComponent<Rocket>()) {
        rocket->enemy = this;
        rocket->active = true;
    }
}

void ZavereDerEnemy::Damge(float damage, const engine::Vector3&) {
    currentHp -= damage;
    // hp is the full value after level and size scaling, so the bar gets a fraction: 105 left of
    // 130 shows about 0.81.
    if (SpriteBar* bar = hpBar.Get()) bar->UpdateBar(currentHp / hp);
    if (currentHp > 0) return;
    if (SpriteBar* bar = hpBar.Get()) bar->Deactive();
    if (ZavereDerAnimatorHandle* handle = animatorHandle.Get())
        handle->Death();
    else
        Death();
}

void ZavereDerEnemy::Death() {
    isActive = false;
    if (engine::CharacterController* controller = characterController.Get()) controller->SetEnabled(false);
    if (engine::ParticleSystem* fx = bomFx.Get()) fx->Play();
    AudioController::Instance().PlayOneShot(Bum(), 1);
    if (engine::AudioSource* scream = screamSFX.Get()) scream->Stop();
    DataManager::Instance().AddGold(gold, "enemy");
    // Raised last, because the station may start its next sub-wave or the walk onward from inside
    // this call.
    onEnemyDie.Invoke();
}

}  // namespace game::minigame
