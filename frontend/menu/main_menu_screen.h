#pragma once

#include "engine/core/ref.h"
#include "frontend/ui/screen_base.h"

namespace engine {
class Button;
class Image;
class Transform;
}  // namespace engine

namespace game::frontend {

// The main menu: the showcase of heroes with the avatar of the hero in use, the music, and the
// buttons into free play (through the hero shop), an extra mission, the settings, free gold for
// a rewarded ad and a tap on the hero. It binds its buttons when its object first becomes
// active and lays the play buttons out by the two A/B numbers before its first frame.
class MainMenuScreen : public ScreenBase {
public:
    using ScreenBase::ScreenBase;

    struct Buttons {
        engine::Ref<engine::Button> btnShop;
        engine::Ref<engine::Button> btnSetting;
        engine::Ref<engine::Button> btnMission;
        engine::Ref<engine::Button> btnFreeMode;
        engine::Ref<engine::Button> btnFreeGold;
        engine::Ref<engine::Button> btnCheckClickCharacter;
    };

    // ---- Screen steps ----
    void Initialize() override;
    // Shows the showcase landing with the hero in use (hero 2 in a store-review build), its
    // avatar, and the music "SavingTheWorld" at 0.9, looping.
    void Show() override;
    // Hides the showcase and pauses the music.
    void Hide() override;

    // ---- Button actions ----
    // Free play: the same as OnShowShopTransformer.
    void StartFreeMode();
    // The hero shop (the banner hidden unless full-width banners are on); in a store-review
    // build free play starts at once instead (level -1, the city behind "start_game").
    void OnShowShopTransformer();
    // Hides this screen and shows the mission select screen.
    void OpenSelectMissionScreen();
    // Shows the settings popup.
    void OpenSettingPopup();
    // A rewarded ad at "free_gold_from_main_menu" for 2000 money; the time scale is left alone.
    void GetFreeGold();
    // Logs "click_transformer_dummy_in_main_menu".
    void LogEventClickTransformerDummy();

    // ---- Scene data ----
    // The showcase of heroes falling to the ground.
    engine::Ref<engine::Transform> mainMenuModel;
    // Shows the avatar of the hero in use.
    engine::Ref<engine::Image> avatar;
    Buttons buttons;

protected:
    // Binds the buttons.
    void Awake() override;
    // Lays the play buttons out by HideModeGamePlay and SwapPositionNodeGamePlay.
    void Start() override;
};

}  // namespace game::frontend
