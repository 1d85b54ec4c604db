/*
 * Turns the shared TeleportState flag into a black screen: Update clears the flag so one request
 * starts one fade, and Fade waits 2 s before lowering the alpha.
 */
#include "core/scenes/black_screen_show.h"

#include "engine/core/game_object.h"
#include "items_shop/interactive/interactive_panel_container.h"

namespace game::core {

void BlackScreenShow::Update() {
    if (!items_shop::InteractivePanelContainer::TeleportState()) return;
    items_shop::InteractivePanelContainer::TeleportState() = false;
    if (engine::Image* image = BlackScreen.Get()) image->GetGameObject().SetActive(true);
    StartRoutine(Fade());
}

engine::Routine BlackScreenShow::Fade() {
    co_await engine::WaitForSeconds{2};
    while (true) {
        // Fetched again each frame, since the image may be destroyed between frames.
        engine::Image* image = BlackScreen.Get();
        if (image == nullptr) co_return;
        engine::Color c = image->color;
        if (c.a <= 0) break;
        // A fixed amount per frame: from 1 it takes 167 frames, about 2.8 s at 60 fps.
        c.a -= 0.006f;
        image->color = c;
        co_await engine::NextFrame{};
    }
    if (engine::Image* image = BlackScreen.Get()) {
        engine::Color c = image->color;
        // Opaque again while hidden, ready for the next teleport.
        c.a = 1;
        image->color = c;
        items_shop::InteractivePanelContainer::TeleportState() = false;
        image->GetGameObject().SetActive(false);
    }
}

}  // namespace game::core
