/*
 * Links a step to its manager and reports the step's own end to it.
 */
#include "core/scenes/cutscene.h"

#include "core/scenes/cutscene_manager.h"

namespace game::core {

void Cutscene::Init(CutsceneManager& manager) {
    mainManager.Reset(&manager);
}

void Cutscene::EndScene(bool isCheck) {
    // Cleared before CheckFrame, which would otherwise count this step as still playing.
    IsPlaying = false;
    if (isCheck) {
        if (CutsceneManager* manager = mainManager.Get()) manager->CheckFrame(*this);
    }
}

}  // namespace game::core
