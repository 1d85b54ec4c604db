#include "minigame/flow/mini_game_loader.h"

#include <cmath>

#include <fmt/format.h>

#include "core/scenes/switch_scene_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/settings/settings.h"
#include "minigame/flow/mini_game_day.h"
#include "player/interactions/player_interactions_manager.h"
#include "services/analytics/fir_helper.h"

namespace game::minigame {

namespace {

// Whether the player left the city through the entrance, kept by the World across the scenes.
struct Visit {
    bool away = false;
};

}  // namespace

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
    // Back from a visit: the player is put at the return point on the first frame, once the
    // city's own start has placed it.
    Visit& visit = engine::Instance<Visit>::Require();
    returning_ = visit.away;
    visit.away = false;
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

void MiniGameLoader::Update() {
    if (returning_) {
        // Tried each frame until the city's player is there to be moved.
        engine::Transform* back = returnPosition.Get();
        player::PlayerInteractionsManager* interactions = player::PlayerInteractionsManager::InstanceOrNull();
        if (back == nullptr || (interactions != nullptr && interactions->TeleportPlayerToPosition(back->Position())))
            returning_ = false;
    }
    if (!player_) player_ = engine::GameObject::FindWithTag("Player");
    const engine::GameObject* hero = player_.Get();
    bool inside = false;
    if (hero != nullptr) {
        engine::Vector3 offset = hero->GetTransform().Position() - GetTransform().Position();
        inside = std::abs(offset.y) <= 3 && offset.x * offset.x + offset.z * offset.z <= radius * radius;
    }
    if (inside && !inside_) OnPlayerEnter();
    inside_ = inside;
}

void MiniGameLoader::OnPlayerEnter() {
    if (key == 1) return;
    services::FIRhelper::logEvent(fmt::format("MiniGames_{}_play", MiniGameTypeName(miniGameType)));
    engine::Instance<Visit>::Require().away = true;
    core::SwitchSceneManager::SwitchScreen(core::Constants::Scenes::VuvuzoRazuder);
}

}  // namespace game::minigame
