#pragma once

#include <functional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "vocabulary/player/player_info_type.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine
namespace game::player {
class LevelManager;
}

namespace game::interface {

// A read-out of one wallet counter: shown on enable, and on every change from its start on.
class PlayerInfoDisplayBase : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    virtual player::PlayerInfoType GetInfoType() const = 0;
    virtual void Display() = 0;

    int InfoValue = 0;

protected:
    void OnEnable() override;
    void Start() override;

private:
    void Read();

    engine::Subscription changed;
};

// A counter in the short number format, after its prefix; OnMax runs when it reaches its limit.
class PlayerIntInfoDisplay : public PlayerInfoDisplayBase {
public:
    using PlayerInfoDisplayBase::PlayerInfoDisplayBase;

    player::PlayerInfoType GetInfoType() const override { return InfoType; }
    void Display() override;

    player::PlayerInfoType InfoType = player::PlayerInfoType::Money;
    engine::Ref<engine::Text> TextLink;
    std::string m_Prefix;
    std::function<void()> OnMax;
};

// The experience towards the next level: a percentage or "Exp: have/needed", and a slider.
class PlayerExperienceDisplay : public PlayerInfoDisplayBase {
public:
    using PlayerInfoDisplayBase::PlayerInfoDisplayBase;

    player::PlayerInfoType GetInfoType() const override { return player::PlayerInfoType::Experience; }
    void Display() override;

    // The global level manager when not set.
    engine::Ref<player::LevelManager> levelManager;
    engine::Ref<engine::Slider> SliderLink;
    engine::Ref<engine::Text> TextLink;
    bool showPercent = false;
};

}  // namespace game::interface
