/*
 * Keeps the mini-game's screens and popups, hands each of them this manager and refreshes the
 * level-dependent ones when the game resets. Initialize makes the subscription that leads to
 * ResetUILevel, so resets raised before it are not seen here. Empty references in either list are
 * skipped.
 */
#include "minigame/ui/zavere_der_ui_manager.h"

#include <fmt/format.h>

#include "core/utilities/singleton.h"
#include "engine/core/instance.h"
#include "minigame/flow/zavere_der_game_manager.h"
#include "minigame/ui/screen_in_game.h"
#include "minigame/upgrades/upgrade_popup.h"

namespace game::minigame {

ZavereDerUIManager& ZavereDerUIManager::Instance() {
    return core::Singleton<ZavereDerUIManager>::Instance();
}
ZavereDerUIManager* ZavereDerUIManager::InstanceOrNull() {
    return engine::Instance<ZavereDerUIManager>::Get();
}
bool ZavereDerUIManager::InstanceExists() {
    return engine::Instance<ZavereDerUIManager>::Exists();
}

void ZavereDerUIManager::Awake() {
    engine::Instance<ZavereDerUIManager>::Claim(*this);
}

void ZavereDerUIManager::Initialize(ZavereDerGameManager& manager) {
    // Set before the loops, because an upgrade button reads the player through this field while it
    // is being initialised.
    gameManager = &manager;
    for (engine::Ref<PopupUI>& ref : popups)
        if (PopupUI* popup = ref.Get()) popup->Initialize(*this);
    for (engine::Ref<ScreenUI>& ref : screens)
        if (ScreenUI* screen = ref.Get()) screen->Initialize(*this);
    resetGame_ = manager.onResetGame.Join([this] { ResetUILevel(); });
}

void ZavereDerUIManager::ResetUILevel() {
    if (ScreenInGame* screen = GetScreen<ScreenInGame>()) screen->ResetLevel();
    if (UpgradePopup* popup = GetPopup<UpgradePopup>()) popup->ResetLevel();
}

void ZavereDerUIManager::DeactiveAllScreen() {
    for (engine::Ref<ScreenUI>& ref : screens)
        if (ScreenUI* screen = ref.Get()) screen->Deactive();
}

std::string ZavereDerUIManager::ConvertMoneyToString(int64_t money) {
    // Integer division drops the rest: 1,999,999 gives "1M" and 12,345 gives "12K", while 9,999
    // stays in full. A negative amount passes each test and is written in full too.
    if (money > 999'999'999) return fmt::format("{}B", money / 1'000'000'000);
    if (money > 999'999) return fmt::format("{}M", money / 1'000'000);
    if (money >= 10'000) return fmt::format("{}K", money / 1'000);
    return fmt::format("{}", money);
}

}  // namespace game::minigame
