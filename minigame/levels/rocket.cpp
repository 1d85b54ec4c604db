/*
 * Turns a rocket towards its shooter's target on each physics step and moves it forward until it
 * is near enough to burst. Clearing active makes the burst happen once; with no shooter or target
 * the rocket stays where it is.
 */
#include "minigame/levels/rocket.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/time/time.h"
#include "minigame/levels/zavere_der_enemy.h"
#include "minigame/player/tt_player.h"

namespace game::minigame {

void Rocket::FixedUpdate() {
    if (!active) return;
    ZavereDerEnemy* shooter = enemy.Get();
    TT_Player* player = shooter != nullptr ? shooter->target.Get() : nullptr;
    if (player == nullptr) return;
    engine::Transform& t = GetTransform();
    const engine::Vector3 goal = player->GetTransform().Position();
    // The limit is drawn anew on each step: beyond 9 m the rocket flies on, within 7 m it bursts,
    // and between them chance decides.
    if (glm::distance(t.Position(), goal) <= engine::World::Current().random.Range(7.0f, 9.0f)) {
        active = false;
        if (engine::GameObject* body = rocket.Get()) body->SetActive(false);
        if (engine::ParticleSystem* fx = bomVfx.Get()) fx->Play();
        // Only the body is hidden at once; the delay gives the burst effect 1.5 s to play.
        engine::Destroy(&GetGameObject(), 1.5f);
        return;
    }
    t.LookAt(goal);
    t.SetPosition(t.Position() + t.Forward() * speed * engine::Time::FixedDeltaTime());
}

}  // namespace game::minigame
