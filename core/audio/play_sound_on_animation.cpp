/*
 * Hands its clip to PointSoundManager at the animated object's position and the manager's current
 * volume; without a manager nothing plays.
 */
#include "core/audio/play_sound_on_animation.h"

#include "core/audio/point_sound_manager.h"
#include "engine/core/game_object.h"

namespace game::core {

void PlaySoundOnAnimation::OnStateEnter(engine::GameObject& animated) {
    PointSoundManager* player = PointSoundManager::Instance();
    if (player == nullptr) return;
    player->PlaySound(sound, animated.GetTransform().Position(), player->CurrentVolume());
}

}  // namespace game::core
