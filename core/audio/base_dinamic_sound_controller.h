#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace game::core {

// Keeps several audio sources at the sound volume while enabled.
class BaseDinamicSoundController : public engine::Behaviour {
public:
    explicit BaseDinamicSoundController(engine::GameObject& owner) : Behaviour(owner) {}

    float VolumeEffect = 1;
    bool IsInGameSound = false;
    bool IsMusicPlayer = false;
    // Objects carrying the audio sources.
    std::vector<engine::Ref<engine::GameObject>> sources;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply(float value);

    engine::Subscription listener;
};

}  // namespace game::core
