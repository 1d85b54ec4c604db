#pragma once

#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game::minigame {

class ZavereDerUIManager;

// A popup of the mini-game: shown with a close callback that its Hide runs once.
class PopupUI : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    virtual void Initialize(ZavereDerUIManager& manager);
    virtual void Show(std::function<void()> closed);
    virtual void Hide();

    engine::Ref<ZavereDerUIManager> uiManager;
    std::function<void()> onClose;
};

}  // namespace game::minigame
