#include "minigame/flow/mini_game_loader.h"

#include <fmt/format.h>

#include "core/scenes/switch_scene_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/settings/settings.h"
#include "minigame/flow/mini_game_day.h"
#include "services/analytics/fir_helper.h"

namespace game::minigame {

const char* MiniGameTypeName(MiniGameType type) {
    switch (type) {
        case MiniGameType::VuvuzoRazuder:
            return "VuvuzoRazuder";
    }
    return "VuvuzoRazuder";
}

void MiniGameLoader::Start() {
    const std::string name = MiniGameTypeName(miniGameType);
    key = engine::Settings::GetInt(name, 0);
    Yesterday = engine::Settings::GetString(name + "_Time", MiniGameDay::TodayText());
    // Back from a visit: the player stands at the return point.
    core::SwitchSceneManager* switcher = core::SwitchSceneManager::InstanceOrNull();
    if (switcher != nullptr && switcher->isSave) {
        if (engine::GameObject* player = engine::GameObject::FindWithTag("Player"))
            player->GetTransform().SetPosition(switcher->playerPosition);
        core::SwitchSceneManager::RemovePlayerPosition();
    }
    CheckReset();
}

void MiniGameLoader::CheckReset() {
    const std::string name = MiniGameTypeName(miniGameType);
    engine::Log::Info(fmt::format("Date Key: {}_{}", name, key));
    if (!MiniGameDay::Parse(Yesterday)) {
        engine::Log::Warning("mini-game: the stored day \"" + Yesterday + "\" does not parse; it counts as today");
        Yesterday = MiniGameDay::TodayText();
        engine::Settings::SetString(name + "_Time", Yesterday);
    } else if (MiniGameDay::IsBeforeToday(Yesterday)) {
        engine::Log::Info("Date: " + Yesterday);
        Yesterday = MiniGameDay::TodayText();
        engine::Settings::SetString(name + "_Time", Yesterday);
        engine::Settings::SetInt(name, 0);
        key = 0;
    }
    engine::Log::Info(fmt::format("Date Key: {}_{}", name, key));
    GetGameObject().SetActive(key == 0);
}

void MiniGameLoader::OnTriggerEnter(engine::Collider& other) {
    if (!other.GetGameObject().CompareTag("Player") || key == 1) return;
    services::FIRhelper::logEvent(fmt::format("MiniGames_{}_play", MiniGameTypeName(miniGameType)));
    if (engine::Transform* back = returnPosition.Get()) core::SwitchSceneManager::SavePlayerPosition(back->Position());
    core::SwitchSceneManager::SwitchScreen(core::Constants::Scenes::VuvuzoRazuder);
}

}  // namespace game::minigame
