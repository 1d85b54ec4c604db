#include <gtest/gtest.h>

#include "core/quality/quality_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "world_ads/admix/admix_manager.h"

namespace game::world_ads {
namespace {

TEST(AdmixManager, ChecksAtMostOnceASecondAndNotAtTheLowestQuality) {
    engine::World world;
    engine::GameObject& hero = engine::GameObject::Create("Hero");
    auto& admix = engine::GameObject::Create("Admix").AddComponentWith<AdmixManager>([&](AdmixManager& m) {
        m.player = &hero;
        m.adCanvasSizes = {0};
        m.adMixTrans = {{{74.9f, -200, 0}, {0, 0, 0}}, {{75, 0, 0}, {0, 0, 0}}};
    });
    core::QualityManager::ChangeQuality(core::QualityLvls::Low, true);
    world.Step(90);
    ASSERT_EQ(core::QualityManager::QualityLvl(), 0);
    admix.CheckGenAdmix();
    EXPECT_EQ(admix.lastCheck, 0);  // the lowest tier places no surfaces and keeps its time
    core::QualityManager::ChangeQuality(core::QualityLvls::High, true);
    admix.CheckGenAdmix();
    const float checked = admix.lastCheck;
    EXPECT_GT(checked, 1);
    world.Step(30);
    admix.CheckGenAdmix();  // half a second later: nothing
    EXPECT_FLOAT_EQ(admix.lastCheck, checked);
    // No surface provider is in the scene: the near spot asks and stays empty, to ask again.
    EXPECT_TRUE(admix.listAd.empty());
}

}  // namespace
}  // namespace game::world_ads
