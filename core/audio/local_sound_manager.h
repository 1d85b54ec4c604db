#pragma once

#include "engine/core/behaviour.h"

namespace game::core {

// The settings screen's link to the volumes: replays them when shown, forwards the sliders.
class LocalSoundManager : public engine::Behaviour {
public:
    explicit LocalSoundManager(engine::GameObject& owner) : Behaviour(owner) {}

    void SetSoundVolume(float value);
    void SetMusicVolume(float value);

protected:
    void Start() override;
};

}  // namespace game::core
