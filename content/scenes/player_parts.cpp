#include <memory>
#include <string>
#include <vector>

#include "camera_controls/camera/camera_manager.h"
#include "camera_controls/input/blood_splash.h"
#include "camera_controls/input/sprint_button.h"
#include "content/prefabs/player_rig.h"
#include "content/scenes/city_layout.h"
#include "content/scenes/city_water.h"
#include "content/scenes/core_scenes.h"
#include "content/scenes/player_hud_parts.h"
#include "content/scenes/scene_assets.h"
#include "content/scenes/scene_parts.h"
#include "core/scenes/constants.h"
#include "core/world/delayed_disable_object.h"
#include "core/world/emit_on_enable.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/json/fields.h"
#include "engine/render/particle_system.h"
#include "interface/hud/ui_game.h"
#include "interface/panels/level_up_panel.h"
#include "player/body/player.h"
#include "player/progress/level_manager.h"
#include "player/progress/on_level_up_effect_enabler.h"
#include "player/progress/player_info_manager.h"
#include "player/progress/stats_list.h"
#include "player/progress/upgrade_list.h"

namespace content {
namespace {

using game::core::Constants;

// The wallet lives across scenes: whichever scene comes first makes it, later copies remove
// themselves.
void BuildWallet(engine::Scene&) {
    engine::GameObject::Create("PlayerInfoManager").AddComponent<game::player::PlayerInfoManager>();
}

// The burst shown on the hero when a level-up panel closes; it switches itself off again.
game::player::OnLevelUpEffectEnabler& LevelUpEffect(engine::GameObject& levels) {
    engine::GameObject& effect = engine::GameObject::Create("LevelUpEffect");
    effect.AddComponent<engine::ParticleSystem>();
    effect.AddComponent<game::core::EmitOnEnable>();
    effect.AddComponent<game::core::DelayedDisableObject>().Delay = 2;
    return levels.AddComponentWith<game::player::OnLevelUpEffectEnabler>(
        [&](game::player::OnLevelUpEffectEnabler& e) { e.Effect = &effect; });
}

// The experience curve and the money and gems of each level-up, with the HUD's level-up panel.
void BuildLevels(engine::Scene&) {
    engine::GameObject::Create("LevelManager").AddComponentWith<game::player::LevelManager>([](auto& m) {
        m.expForFirstLevel = 1000;
        m.percentOfExpForNextLevel = 0.1f;
        m.fixedGoldPerLevel = 500;
        m.scaleGoldPerLevel = 100;
        m.fixedGemPerLevel = 2;
        m.scaleGemPerLevel = 1;
        m.infos = {{"5", {{game::player::ERewardType::Gem, 10, 0}}},
                   {"10", {{game::player::ERewardType::Money, 5000, 0}, {game::player::ERewardType::Gem, 25, 0}}}};
        // The panel is hidden until a level-up opens it.
        m.levelUpPanel = engine::FindObjectOfType<game::interface::LevelUpPanel>(true);
        m.onLevelUpEffectEnabler = &LevelUpEffect(m.GetGameObject());
    });
}

// The player rig at the start point as the player manager's default body, the camera's
// target, driven by the HUD's sprint button, hurt under its blood overlay and lit by the
// level-up effect.
void BuildHero(engine::Scene&) {
    engine::GameObject& body = BuildPlayer(kHeroStart, 0);
    game::player::Player* player = body.GetComponent<game::player::Player>();
    // The city's sea tires a swimmer in about a quarter of a minute; then it drowns.
    player->StaminaPerSwim = 6;
    if (auto* sprint = engine::FindObjectOfType<game::camera_controls::SprintButton>(true)) {
        player->sprintButton.Reset(sprint);
    }
    if (auto* hud = engine::FindObjectOfType<game::interface::UIGame>(true)) {
        hud->bloodSplash.Reset(engine::FindObjectOfType<game::camera_controls::BloodSplash>(true));
    }
    if (auto* cameras = engine::FindObjectOfType<game::camera_controls::CameraManager>(true)) {
        cameras->CameraTarget.Reset(&body);
    }
    if (auto* levels = engine::FindObjectOfType<game::player::LevelManager>(true)) {
        if (game::player::OnLevelUpEffectEnabler* enabler = levels->onLevelUpEffectEnabler.Get();
            enabler != nullptr && enabler->Effect) {
            enabler->Effect->GetTransform().SetParent(&body.GetTransform(), false);
            enabler->Effect->GetTransform().SetLocalPosition({0, 1, 0});
        }
    }
}

// The shipped upgrade table: {"upgrades": [rows]}.
struct UpgradeRows {
    std::vector<game::player::StatsMas> upgrades;
    void Visit(engine::Fields& f) { f.Rows("upgrades", upgrades); }
};

}  // namespace

std::shared_ptr<game::player::UpgradeList> UpgradeTable(engine::World& world) {
    return SceneAssets::Of(world).Named<game::player::UpgradeList>("Upgrades", [&world] {
        UpgradeRows table;
        auto json = world.resources.LoadJson("Tables/Upgrades");
        if (json && !engine::ReadRow(*json, table, "Tables/Upgrades")) table = {};
        return std::make_shared<game::player::UpgradeList>(std::move(table.upgrades));
    });
}

void RegisterPlayerParts(SceneParts& parts) {
    for (Constants::Scenes scene :
         {Constants::Scenes::PerformanceDetecting, Constants::Scenes::Menu, Constants::Scenes::Game})
        parts.Add(Constants::SceneName(scene), PartOrder::Player, "wallet", BuildWallet);
    const std::string game = Constants::SceneName(Constants::Scenes::Game);
    parts.Add(game, PartOrder::Player, "levels", BuildLevels);
    // The stats' upgrade table, ready for the player body that reads it.
    parts.Add(game, PartOrder::Player, "upgrade table", [](engine::Scene&) { UpgradeTable(engine::World::Current()); });
    parts.Add(game, PartOrder::Dressing, "water", [](engine::Scene&) { BuildCityWater(); });
    parts.Add(game, PartOrder::Dressing, "hero", BuildHero);
    parts.Add(game, PartOrder::Interface, "offers", BuildOffers);
    parts.Add(game, PartOrder::Dressing, "stats hud", BuildStatsHud);
    parts.Add(game, PartOrder::Dressing, "death screen", BuildDeathScreen);
}

}  // namespace content
