/*
 * Schedules the delayed destruction of its own game object once, when Start runs.
 */
#include "minigame/player/destroy_after_time_particle.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace game::minigame {

void DestroyAfterTimeParticle::Start() {
    engine::Destroy(&GetGameObject(), timeToDestroy);
}

}  // namespace game::minigame
