/*
 * Serves scene switches and a stored player position through static calls that act on the latest
 * manager. Update reaches the same SwitchScreen from the debug keys.
 */
#include "core/scenes/switch_scene_manager.h"

#include "engine/input/input.h"
#include "engine/scenes/scene_system.h"

namespace game::core {

void SwitchSceneManager::SwitchScreen(Constants::Scenes scene) {
    const std::string name = Constants::SceneName(scene);
    SwitchSceneManager* instance = Instance();
    // A missing manager and an unset loader both give null here, so the switch still works through
    // the scene manager.
    AsyncSceneLoader* l = instance != nullptr ? instance->loader.Get() : nullptr;
    if (l != nullptr)
        l->LoadScene(name);
    else
        engine::SceneManager::LoadScene(name);
}

void SwitchSceneManager::SavePlayerPosition(const engine::Vector3& point) {
    SwitchSceneManager* instance = Instance();
    // The position lives in the manager, so without one the call is dropped.
    if (instance == nullptr) return;
    instance->playerPosition = point;
    instance->isSave = true;
}

void SwitchSceneManager::RemovePlayerPosition() {
    SwitchSceneManager* instance = Instance();
    if (instance == nullptr) return;
    instance->isSave = false;
    // The flag, not this value, tells whether a position is stored, since the origin is itself a
    // possible position.
    instance->playerPosition = engine::Vector3{0};
}

void SwitchSceneManager::Update() {
    // Scene-switch keys are a developer's tool: a shipped build never answers them.
    if (engine::Input::GetDebugKeyDown(engine::KeyCode::F2)) SwitchScreen(Constants::Scenes::VuvuzoRazuder);
    if (engine::Input::GetDebugKeyDown(engine::KeyCode::F3)) SwitchScreen(Constants::Scenes::Game);
}

}  // namespace game::core
