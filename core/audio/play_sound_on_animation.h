#pragma once

#include "core/audio/audio_playback.h"

namespace engine {
class GameObject;
}

namespace game::core {

// Plays a clip at the animated object when its animation state is entered.
class PlaySoundOnAnimation {
public:
    // Called by the animator when the state is entered.
    void OnStateEnter(engine::GameObject& animated);

    AudioClip sound;
};

}  // namespace game::core
