#include "core/scenes/game_manager.h"

#include "engine/core/game_object.h"
#include "frontend/ui/ui_manager.h"

namespace game::core {

GameManager::~GameManager() {
    if (instance == this) instance = nullptr;
}

GameManager* GameManager::Instance() {
    if (instance == nullptr) instance = engine::FindObjectOfType<GameManager>();
    return instance;
}

void GameManager::Awake() {
    if (instance == nullptr) instance = this;
    // The front end's interface survives the load; its screens must not show over the city.
    if (frontend::UIManager* ui = frontend::UIManager::Instance()) ui->HideAllScreens();
}

}  // namespace game::core
