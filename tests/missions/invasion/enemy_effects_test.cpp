/*
 * Drives the small effects around invasion enemies: a banner that hides itself, the floating
 * damage number, the fill of the health bar and the shards of a broken toilet. EffectsWorld loads
 * the enemy templates into one pool and fixes a step at 0.5 s, so a test reaches a timeout by
 * counting steps. A pooled object can come back as the same instance, which is why the tests look
 * for state left over from an earlier use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/content.h"
#include "content/prefabs/invasion_enemy_prefabs.h"
#include "core/pools/pool_names.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/pooling/spawn_pools.h"
#include "engine/render/text_mesh.h"
#include "missions/invasion/blood_text.h"
#include "missions/invasion/break_item.h"
#include "missions/invasion/health_bar.h"
#include "missions/invasion/warning.h"

namespace game::missions {
namespace {

const engine::Quaternion kNoRotation(1, 0, 0, 0);

engine::WorldOptions Options() {
    engine::WorldOptions options;
    options.contentDirectory = content::DataDirectory();
    return options;
}

struct EffectsWorld {
    engine::World world{Options()};
    // Members are initialised in declaration order, so the world already stands when the pool is
    // created.
    engine::SpawnPool& pool = engine::SpawnPools::Create(core::kToiletNodePool);

    EffectsWorld() {
        world.time.frameStep = 0.5;
        world.time.maximumDeltaTime = 0.5;
        content::RegisterInvasionEnemyPrefabs(world);
        for (const char* name : content::InvasionEnemyPrefabNames()) pool.AddPrefab(name);
    }
};

TEST(Warning, ShowsOneBannerForTwoSeconds) {
    const struct Case {
        int panel;
        // Expected active state of the four panels; an index outside 0 to 3, such as 7 or -1,
        // shows none.
        std::vector<bool> shown;
    } cases[] = {{2, {false, false, true, false}},
                 {0, {true, false, false, false}},
                 {7, {false, false, false, false}},
                 {-1, {false, false, false, false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        EffectsWorld w;
        auto& banners = engine::GameObject::Create("Warning").AddComponent<Warning>();
        std::vector<engine::GameObject*> panels;
        for (int i = 0; i < 4; ++i) {
            panels.push_back(&engine::GameObject::Create("Panel" + std::to_string(i)));
            banners.panels.emplace_back(panels.back());
        }
        banners.SetPanel(c.panel);
        w.world.Step(3);  // 1.5 s
        for (size_t i = 0; i < panels.size(); ++i) EXPECT_EQ(panels[i]->ActiveSelf(), c.shown[i]) << i;
        // Five steps make 2.5 s, past the two seconds, so the chosen panel is hidden as well.
        w.world.Step(2);
        for (engine::GameObject* p : panels) EXPECT_FALSE(p->ActiveSelf());
    }
}

TEST(EnemyEffects, NumbersBarsAndPooledShards) {
    EffectsWorld w;
    engine::Transform* text = w.pool.Spawn("BloodText", {0, 0, 0}, kNoRotation);
    ASSERT_NE(text, nullptr);
    text->GetGameObject().GetComponent<BloodText>()->SetText(37);
    EXPECT_EQ(text->GetGameObject().GetComponent<engine::TextMesh>()->text, "-37");

    // A bar over no health at all shows full instead of dividing by zero.
    EXPECT_FLOAT_EQ(HealthBar::Share(0, 0), 1);
    EXPECT_FLOAT_EQ(HealthBar::Share(25, 100), 0.25f);

    // The damage number goes back by itself; shown again before its time, it counts anew.
    w.world.Step(1);
    text->GetGameObject().SetActive(false);
    // Showing it again restarts the countdown. After the next step 1.0 s has passed since the
    // spawn but only 0.5 s since this line, so the text is still out; one step later it is back.
    text->GetGameObject().SetActive(true);
    w.world.Step(1);
    EXPECT_TRUE(w.pool.IsSpawned(text));
    w.world.Step(1);
    EXPECT_FALSE(w.pool.IsSpawned(text));

    // A broken toilet taken a second time is whole again.
    engine::Transform* broken = w.pool.Spawn("ToiletBroken", {0, 0, 0}, kNoRotation);
    ASSERT_NE(broken, nullptr);
    std::vector<engine::Vector3> whole;
    for (BreakItem* shard : broken->GetGameObject().GetComponentsInChildren<BreakItem>(true)) {
        whole.push_back(shard->GetTransform().LocalPosition());
        shard->GetTransform().SetLocalPosition({5, -3, 2});
    }
    // Without a shard the comparison below would pass with nothing compared.
    ASSERT_FALSE(whole.empty());
    w.pool.Despawn(broken);
    engine::Transform* again = w.pool.Spawn("ToiletBroken", {0, 0, 0}, kNoRotation);
    ASSERT_EQ(again, broken);
    // Positions are matched by index, so both searches must list the shards in the same order.
    size_t i = 0;
    for (BreakItem* shard : again->GetGameObject().GetComponentsInChildren<BreakItem>(true))
        EXPECT_EQ(shard->GetTransform().LocalPosition(), whole[i++]);
}

}  // namespace
}  // namespace game::missions
