/*
 * Prepares the city scene on Awake: it hides leftover screens, initialises the extra mission and
 * opens the play log in a mode derived from the extra missions manager. StoreLog later works on
 * that same log.
 */
#include "core/scenes/game_manager.h"

#include "engine/core/game_object.h"
#include "frontend/ui/ui_manager.h"
#include "missions/extra/extra_mission_game_play.h"
#include "missions/extra/extra_missions_manager.h"
#include "missions/extra/transformer_log_helpler.h"

namespace game::core {

void GameManager::Awake() {
    engine::Instance<GameManager>::ClaimFirst(*this);
    // The front end's interface survives the load; its screens must not show over the city.
    if (frontend::UIManager* ui = frontend::UIManager::Instance()) ui->HideAllScreens();
    // A mission set in the scene wins; the live instance only fills an empty reference.
    if (!extraMissionGamePlay) extraMissionGamePlay.Reset(missions::ExtraMissionGamePlay::Instance());
    if (missions::ExtraMissionGamePlay* mission = extraMissionGamePlay.Get()) mission->Initialize();
    missions::ExtraMissionsManager* extra = missions::ExtraMissionsManager::Instance();
    if (missions::TransformerLogHelpler* log = missions::TransformerLogHelpler::Instance();
        extra != nullptr && log != nullptr) {
        // Type None is logged as free mode and every other type as an extra mission; without both
        // managers the log is not initialised.
        log->Initialize(extra->GetCurrentGameMode() == missions::ExtraMissionType::None
                            ? missions::TransformerLogHelpler::GameMode::FreeMode
                            : missions::TransformerLogHelpler::GameMode::ExtraMission);
    }
}

void GameManager::StoreLog() {
    missions::TransformerLogHelpler* log = missions::TransformerLogHelpler::Instance();
    if (log == nullptr) return;
    log->StoreLog();
    log->LogEndSection();
}

}  // namespace game::core
