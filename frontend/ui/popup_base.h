#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Transform;
}

namespace game::frontend {

class PopupManager;

// A popup over the menu's screens. Its board, when it has one, scales in from nothing over
// 0.22 s as it shows and back out as it hides; the popup's object goes when that tween ends.
class PopupBase : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    static constexpr float kTweenSeconds = 0.22f;

    bool IsInitialized() const { return isInitialized; }
    bool IsShowing() const { return isShowing; }

    // Keeps the manager that set it up and marks the popup initialised.
    virtual void Initialize(PopupManager& manager);
    // Logs "Popup Show : <name>" on every call; unless it is showing already, activates the
    // popup, keeps isBack and scales the board in.
    virtual void Show(bool isBack);
    // Unless it is not showing: scales the board out (or deactivates at once without one),
    // tells the manager and logs "Popup Hide : <name>".
    virtual void Hide();
    // Refreshes what the popup shows; the base has nothing to refresh.
    virtual void RefreshUI();

    // The part that scales in and out (scene data); may be absent.
    engine::Ref<engine::Transform> boardInfo;
    // The manager that initialised it.
    engine::Ref<PopupManager> popupManager;

protected:
    bool isInitialized = false;
    bool isShowing = false;
    bool isBack = false;
};

}  // namespace game::frontend
