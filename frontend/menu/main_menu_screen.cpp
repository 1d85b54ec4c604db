/*
 * Drives the menu's buttons, showcase and music. Awake wires each button through Bind, which
 * counts the tap and then runs the action; Start then settles which play buttons show and where
 * they stand. Show picks the catalogue again, looks up the hero and refreshes the model, avatar
 * and music, while Hide undoes the model and music parts. Free play normally leads to the shop
 * screen, but a preview build selects level -1 and loads at once.
 */
#include "frontend/menu/main_menu_screen.h"

#include "ads/mediation/ads_helper.h"
#include "core/scenes/load_scene_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "frontend/menu/data_manager.h"
#include "frontend/missions/select_mission_screen.h"
#include "frontend/settings/setting_popup.h"
#include "frontend/shop/shop_screen.h"
#include "frontend/showcase/anim_main_ctrl.h"
#include "frontend/ui/ui_audio_manager.h"
#include "frontend/ui/ui_manager.h"
#include "items_shop/ab_test/ab_test_configure.h"
#include "missions/extra/extra_missions_manager.h"
#include "player/progress/player_info_manager.h"
#include "services/analytics/fir_helper.h"

namespace game::frontend {

namespace {

using items_shop::ABTestConfigure;

// The button's name is copied when it is bound, so a later rename does not change what CountTap
// receives. The tap is counted before the action runs, since the action may hide this screen or
// start a load.
void Bind(const engine::Ref<engine::Button>& ref, MainMenuScreen& screen, void (MainMenuScreen::*action)()) {
    engine::Button* button = ref.Get();
    if (button == nullptr) return;
    engine::Ref<MainMenuScreen> self(&screen);
    const std::string name = button->GetGameObject().Name();
    button->onClick.AddListener([self, action, name] {
        if (MainMenuScreen* s = self.Get()) {
            s->CountTap(name);
            (s->*action)();
        }
    });
}

void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.Get()) b->GetGameObject().SetActive(shown);
}

// Null when there is no UI manager or it has no audio manager; callers then go without music.
UIAudioManager* Audio() {
    UIManager* ui = UIManager::InstanceOrNull();
    return ui != nullptr ? ui->audioManager.Get() : nullptr;
}

}  // namespace

void MainMenuScreen::Awake() {
    Bind(buttons.btnFreeMode, *this, &MainMenuScreen::StartFreeMode);
    Bind(buttons.btnShop, *this, &MainMenuScreen::OnShowShopTransformer);
    Bind(buttons.btnMission, *this, &MainMenuScreen::OpenSelectMissionScreen);
    Bind(buttons.btnSetting, *this, &MainMenuScreen::OpenSettingPopup);
    Bind(buttons.btnFreeGold, *this, &MainMenuScreen::GetFreeGold);
    Bind(buttons.btnCheckClickCharacter, *this, &MainMenuScreen::LogEventClickTransformerDummy);
}

void MainMenuScreen::Start() {
    // The shop is reached through the free mode button instead, whose action opens it.
    SetShown(buttons.btnShop, false);
    // Decided again by the next step: the flag has no lasting effect.
    SetShown(buttons.btnMission, !ABTestConfigure::DisableExtraMissionMode());
    engine::Button* freeMode = buttons.btnFreeMode.Get();
    engine::Button* mission = buttons.btnMission.Get();
    // 0 shows both buttons, 1 shows the mission button alone, and other values show free mode
    // alone.
    switch (ABTestConfigure::HideModeGamePlay()) {
        case 0:
            SetShown(buttons.btnFreeMode, true);
            SetShown(buttons.btnMission, true);
            break;
        case 1:
            SetShown(buttons.btnFreeMode, false);
            SetShown(buttons.btnMission, true);
            break;
        default:
            SetShown(buttons.btnFreeMode, true);
            // Moves free mode into the place of the button hidden next. The two then share one
            // position, so the swap below has no effect in this case.
            if (freeMode != nullptr && mission != nullptr)
                freeMode->GetTransform().SetLocalPosition(mission->GetTransform().LocalPosition());
            SetShown(buttons.btnMission, false);
            break;
    }
    if (ABTestConfigure::SwapPositionNodeGamePlay() == 1 && freeMode != nullptr && mission != nullptr) {
        // Saved first because the next line overwrites it. With free mode at x = -200 and mission
        // at x = 200, they end at 200 and -200. A hidden button is moved too, so with mode 1 the
        // mission button takes free mode's place.
        const engine::Vector3 freeAt = freeMode->GetTransform().LocalPosition();
        freeMode->GetTransform().SetLocalPosition(mission->GetTransform().LocalPosition());
        mission->GetTransform().SetLocalPosition(freeAt);
    }
}

void MainMenuScreen::Initialize() {
    ScreenBase::Initialize();
}

void MainMenuScreen::Show() {
    ScreenBase::Show();
    DataManager* data = DataManager::Instance();
    // Must come before the hero lookup, which searches whichever catalogue is active; the flag is
    // read afresh at each showing.
    data->SwitchChar();
    if (engine::Transform* model = mainMenuModel.Get()) model->GetGameObject().SetActive(true);
    const int hero = ABTestConfigure::IsPreview() ? 2 : data->data_User.CurrentIdTransformerSelected();
    const TransformerData* shown = data->GetTransformerDataById(hero);
    if (engine::Transform* model = mainMenuModel.Get()) {
        if (auto* showcase = model->GetGameObject().GetComponentInChildren<AnimMainCtrl>()) showcase->Initialize();
    }
    // A hero id missing from the active catalogue gives null, and the avatar then keeps its
    // earlier sprite.
    if (engine::Image* image = avatar.Get(); image != nullptr && shown != nullptr) image->SetSprite(shown->avatar);
    if (UIAudioManager* audio = Audio()) audio->PlayMusic("SavingTheWorld", 0.9f, true);
}

void MainMenuScreen::Hide() {
    ScreenBase::Hide();
    if (engine::Transform* model = mainMenuModel.Get()) model->GetGameObject().SetActive(false);
    if (UIAudioManager* audio = Audio()) audio->Pause();
}

void MainMenuScreen::StartFreeMode() {
    OnShowShopTransformer();
}

void MainMenuScreen::OnShowShopTransformer() {
    UIManager* ui = UIManager::InstanceOrNull();
    if (ABTestConfigure::IsPreview()) {
        // The level is chosen before the load starts, so the selection is already in place when
        // loading begins. ShopScreen's play button takes the same steps; keep the two alike.
        if (missions::ExtraMissionsManager* extra = missions::ExtraMissionsManager::Instance())
            extra->SetSelectedLevel(-1);
        if (core::LoadSceneController* loader = ui != nullptr ? ui->loadSceneController.Get() : nullptr) loader->Load();
        services::FIRhelper::logEvent("click_play_free_mode");
        return;
    }
    if (ui != nullptr) ui->ShowScreen<ShopScreen>();
    if (!ABTestConfigure::IsEnableShowBannerFullWidth()) {
        if (ads::AdsHelper* ads = ads::AdsHelper::InstanceOrNull()) ads->hideBanner(0);
    }
}

void MainMenuScreen::OpenSelectMissionScreen() {
    // Goes through Hide so that the showcase and the music stop before the mission screen is asked
    // for.
    Hide();
    if (UIManager* ui = UIManager::InstanceOrNull()) ui->ShowScreen<SelectMissionScreen>();
}

void MainMenuScreen::OpenSettingPopup() {
    if (UIManager* ui = UIManager::InstanceOrNull()) ui->ShowPopup<SettingPopup>();
}

void MainMenuScreen::GetFreeGold() {
    ads::AdsHelper* ads = ads::AdsHelper::InstanceOrNull();
    if (ads == nullptr) return;
    // The callback captures nothing from this screen, so it does not depend on the menu still
    // being there. It reads the balance when the reward arrives, not when the ad was requested:
    // 500 at that moment becomes 2500. Other ad states leave the wallet alone.
    ads->showGift(-1, "free_gold_from_main_menu", [](ads::AD_State state) {
        if (state != ads::AD_State::AD_REWARD_OK) return;
        services::FIRhelper::logEvent("watch_ads_get_2000gold");
        player::PlayerInfoManager::SetMoney(player::PlayerInfoManager::Money() + 2000);
    });
}

void MainMenuScreen::LogEventClickTransformerDummy() {
    services::FIRhelper::logEvent("click_transformer_dummy_in_main_menu");
}

}  // namespace game::frontend
