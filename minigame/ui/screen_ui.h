#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game::minigame {

class ZavereDerUIManager;

// A screen of the mini-game: shown and hidden whole by the screen manager.
class ScreenUI : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    virtual void Initialize(ZavereDerUIManager& manager);
    virtual void Active();
    virtual void Deactive();

    engine::Ref<ZavereDerUIManager> uiManager;
};

}  // namespace game::minigame
