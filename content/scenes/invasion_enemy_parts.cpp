/*
 * Fills the invasion's pool with enemies and effects and adds the hidden wave banners to the HUD.
 * BuildEnemyPool registers the prefabs first, then adds each listed name with a count from
 * PreloadOf. BuildBanners hands the finished banners to the HUD through its warning field.
 */
#include <string>

#include "content/prefabs/invasion_enemy_prefabs.h"
#include "content/scenes/core_scenes.h"
#include "content/scenes/scene_parts.h"
#include "core/pools/pool_names.h"
#include "core/scenes/constants.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/pooling/spawn_pools.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "interface/hud/ui_game.h"
#include "missions/invasion/warning.h"

namespace content {

namespace {

// A few of each are made ahead, so the first wave takes nothing new.
int PreloadOf(const std::string& name) {
    // Bosses need this early test: "ToiletBoss1" would otherwise fall through to the last line and
    // preload 1.
    if (name.rfind("ToiletBoss", 0) == 0) return 0;
    // "Toilet" is six letters, so a length of 7 means exactly one more character: "Toilet3" gives
    // 2, while "Toilet12" gives 1.
    if (name.rfind("Toilet", 0) == 0 && name.size() == 7) return 2;
    if (name == "BloodText") return 6;
    return 1;
}

void BuildEnemyPool(engine::Scene&) {
    RegisterInvasionEnemyPrefabs(engine::World::Current());
    // BuildInvasion puts the allies into a pool of this same name, hence the HasPrefab check
    // before adding.
    engine::SpawnPool& pool = engine::SpawnPools::Create(game::core::kToiletNodePool);
    for (const char* name : InvasionEnemyPrefabNames())
        if (!pool.HasPrefab(name)) pool.AddPrefab(name, PreloadOf(name));
}

// The four wave banners across the top of the HUD, all hidden until the director asks.
void BuildBanners(engine::Scene&) {
    // Found by type: the scene's objects have not woken up yet while it is built.
    auto* hud = engine::FindObjectOfType<game::interface::UIGame>(true);
    engine::Transform* area = hud != nullptr ? hud->GetTransform().Find("Canvas/Game") : nullptr;
    engine::GameObject* game = area != nullptr ? &area->GetGameObject() : nullptr;
    // A missing HUD also ends up here as a null game, so hud is known to be non-null when the
    // banners are handed over below.
    if (game == nullptr) {
        engine::Log::Error("invasion: no HUD to hold the wave banners");
        return;
    }
    engine::GameObject& root = engine::UiFactory::CreateRect("Warning", *game, {0, 260}, {900, 120}).GetGameObject();
    auto& banners = root.AddComponent<game::missions::Warning>();
    const char* texts[] = {"WAVE BEGINS", "BOSS INCOMING", "ALLIES ARRIVE", "WAVE COMPLETE"};
    for (int i = 0; i < 4; ++i) {
        engine::Image& panel = engine::UiFactory::CreateImage("Panel" + std::to_string(i), root, {0, 0}, {900, 120});
        panel.raycastTarget = false;
        engine::UiFactory::CreateText("Text", panel.GetGameObject(), texts[i], {0, 0}, {880, 100});
        panel.GetGameObject().SetActive(false);
        // The order of panels follows texts: index 0 is "WAVE BEGINS" and index 3 "WAVE COMPLETE".
        // Reordering the texts changes what each index shows.
        banners.panels.emplace_back(&panel.GetGameObject());
    }
    hud->warning.Reset(&banners);
}

}  // namespace

void RegisterInvasionEnemyParts(SceneParts& parts) {
    const std::string game = game::core::Constants::SceneName(game::core::Constants::Scenes::Game);
    parts.Add(game, PartOrder::Pools, "invasion enemies and effects", BuildEnemyPool);
    parts.Add(game, PartOrder::Dressing, "wave banners", BuildBanners);
}

}  // namespace content
