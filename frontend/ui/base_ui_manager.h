#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class CanvasScaler;
}
namespace game::core {
class LoadSceneController;
}

namespace game::frontend {

class PopupManager;
class ScreenManager;
class UIAudioManager;

// The menu's persistent interface root: one screen manager, one popup manager, one music and
// sound player and the loader that takes the player into the city, all kept across scene
// loads. It fixes the frame rate at its creation, and at its start fits the canvas to the
// screen and puts up the bottom banner half a second later. The creation and start steps are
// the subclass's to extend: its own steps follow the base's.
class BaseUIManager : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The target frame rate: 60.
    void SetTargetFrameRate();
    // The canvas follows the width on a tablet (match 0), the height otherwise (1).
    void SetCanvasScaler();
    // The standard banner at the bottom, landscape, 320 wide, not shifted.
    void ShowBanner();

    // Scene data: the root's parts (its ScreenManager, PopupManager, AudioManager and
    // LoadSceneController properties) and the interface canvas's scaler.
    engine::Ref<ScreenManager> screenManager;
    engine::Ref<PopupManager> popupManager;
    engine::Ref<UIAudioManager> audioManager;
    engine::Ref<core::LoadSceneController> loadSceneController;
    engine::Ref<engine::CanvasScaler> canvasScaler;

protected:
    // Survives scene loads, then the frame rate.
    void Awake() override;
    // The canvas scaling, then the banner scheduled by name 0.5 s on.
    void Start() override;
};

}  // namespace game::frontend
