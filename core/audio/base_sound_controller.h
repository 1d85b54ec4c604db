#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/event.h"

namespace game::core {

// Keeps the audio source on its object at the sound (or music) volume.
class BaseSoundController : public engine::Behaviour {
public:
    explicit BaseSoundController(engine::GameObject& owner) : Behaviour(owner) {}

    // The volume last put on the source (-1 before the first).
    float AppliedVolume() const { return appliedVolume; }

    float VolumeEffect = 1;
    bool IsInGameSound = false;
    bool IsMusicPlayer = false;

protected:
    void Awake() override;
    void Start() override;

private:
    void Apply(float volume);

    bool hasSource = false;
    float appliedVolume = -1;
    engine::Subscription volumeSubscription;
};

}  // namespace game::core
