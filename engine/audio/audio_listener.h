#pragma once

#include "engine/core/component.h"

namespace engine {

// Where sounds are heard from (one is live: the latest enabled). Pause and volume are global.
class AudioListener final : public Component {
public:
    explicit AudioListener(GameObject& owner);
    ~AudioListener() override;

    // Pauses every source that does not ignore the listener's pause.
    static void SetPause(bool paused);
    static bool Pause();
    static void SetVolume(float volume);
    static float Volume();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
