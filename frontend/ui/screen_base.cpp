/*
 * Ties a screen's showing flag to its object's active state.
 */
#include "frontend/ui/screen_base.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace game::frontend {

void ScreenBase::Initialize() {
    isInitialized = true;
}

void ScreenBase::Show() {
    if (isShowing) return;
    isShowing = true;
    GetGameObject().SetActive(true);
}

void ScreenBase::Hide() {
    // There is no early return here, so a screen that starts out active in the scene can be hidden
    // too.
    GetGameObject().SetActive(false);
    isShowing = false;
}

void ScreenBase::RefreshUI() {}

void ScreenBase::Destroyed() {
    engine::Destroy(&GetGameObject());
}

}  // namespace game::frontend
