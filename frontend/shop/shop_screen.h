#pragma once

#include "engine/core/ref.h"
#include "frontend/ui/screen_base.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace game::frontend {

// The hero shop that free play passes through; its play button takes the player into the city
// in free play. (So far the screen's steps, play and close; the hero and colour pickers, the
// turntable and the purchases come with the rest of the shop.)
class ShopScreen : public ScreenBase {
public:
    using ScreenBase::ScreenBase;

    // Binds the play and close buttons.
    void Initialize() override;
    // The stage up, the lock panel down, and the music "SavingTheWorld" at 0.9, looping.
    void Show() override;
    // The stage down, and the music paused.
    void Hide() override;
    // Refreshes the pickers; there are none yet.
    void RefreshUI() override;

    // Free play: level -1, then the city behind the "start_game" interstitial; logs
    // "click_play_free_mode".
    void OnClickPlayGame();
    // Back to the main menu.
    void OnClickClose();

    // ---- Scene data ----
    // The stage that carries the hero turntable.
    engine::Ref<engine::Transform> modelMain;
    // Hidden whenever the screen shows.
    engine::Ref<engine::Transform> panelLock;
    engine::Ref<engine::Button> btnPlay;
    engine::Ref<engine::Button> btnClose;
};

}  // namespace game::frontend
