#include "interface/panels/free_gifts_ui.h"

#include "engine/core/game_object.h"
#include "interface/hud/ui_game.h"

namespace game::interface {

void FreeGiftsUI::Show() {
    GetGameObject().SetActive(true);
    if (UIGame* hud = UIGame::Instance()) hud->Pause();
    ++showTime;
}

void FreeGiftsUI::Hide() {
    if (UIGame* hud = UIGame::Instance()) hud->Resume();
    GetGameObject().SetActive(false);
}

}  // namespace game::interface
