/*
 * Opens and closes a popup around a scale tween on its board. The showing flag changes at once
 * while the object stays active until the closing tween ends, so a popup can be shown again while
 * it is still shrinking.
 */
#include "frontend/ui/popup_base.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "frontend/ui/popup_manager.h"

namespace game::frontend {

void PopupBase::Initialize(PopupManager& manager) {
    popupManager.Reset(&manager);
    isInitialized = true;
}

void PopupBase::Show(bool back) {
    engine::Log::Info("Popup Show : " + GetGameObject().Name());
    if (isShowing) return;
    isShowing = true;
    GetGameObject().SetActive(true);
    isBack = back;
    if (engine::Transform* board = boardInfo.Get()) {
        // Ends a closing tween that is still running; left alone, its completion would deactivate
        // the popup just reopened.
        engine::Tweens::Kill(board);
        board->SetLocalScale({0, 0, 0});
        engine::Tweens::Scale(*board, 1.0f, kTweenSeconds);
    }
}

void PopupBase::Hide() {
    if (!isShowing) return;
    if (engine::Transform* board = boardInfo.Get()) {
        engine::Tweens::Kill(board);
        // The callback holds a Ref because the object may be destroyed before the tween completes.
        engine::Ref<engine::GameObject> self(&GetGameObject());
        engine::Tweens::Scale(*board, 0.0f, kTweenSeconds).OnComplete([self] {
            if (engine::GameObject* object = self.Get()) object->SetActive(false);
        });
    } else {
        GetGameObject().SetActive(false);
    }
    isShowing = false;
    isBack = false;
    if (PopupManager* manager = popupManager.Get()) manager->OnHidePopup(*this);
    engine::Log::Info("Popup Hide : " + GetGameObject().Name());
}

void PopupBase::RefreshUI() {}

}  // namespace game::frontend
