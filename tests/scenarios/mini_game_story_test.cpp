#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/session.h"
#include "app/story.h"
#include "content/content.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace {

// Where the hero stands a second after the city loads again.
class HeroWatch : public engine::Behaviour {
public:
    using Behaviour::Behaviour;
    engine::Vector3* at = nullptr;

protected:
    void Update() override {
        if (++frames_ != 60) return;
        if (engine::GameObject* hero = engine::GameObject::FindWithTag("Player")) *at = hero->GetTransform().Position();
    }

private:
    int frames_ = 0;
};

// The mini-game story: the hero walks from the start point into the entrance on the sidewalk beside it, buys
// the magazine upgrade, closes the popup, clears level 1 by dragging the look area and holding
// it to fire, takes the next level from the win popup and goes home to the city.
TEST(Scenario, TheMiniGameStoryClearsLevelOneAndComesBackToTheCity) {
    const std::string path = (std::filesystem::path(content::DataDirectory()) / "stories" / "mini_game.json").string();
    auto story = app::LoadStory(path, 1.0 / 60.0);
    ASSERT_TRUE(story);
    app::SessionOptions options;
    options.seconds = 120;
    int cityLoads = 0;
    engine::Vector3 back{0, -100, 0};
    options.onSceneLoaded = [&](engine::World&, const std::string& scene) {
        if (scene == "Game" && ++cityLoads == 2)
            engine::GameObject::Create("HeroWatch").AddComponent<HeroWatch>().at = &back;
    };
    const app::SessionResult run = app::RunSession(options, *story);
    const engine::Json& m = run.summary["miniGame"];
    EXPECT_EQ(m["visits"], 1);
    EXPECT_EQ(m["won"], 1);
    EXPECT_EQ(m["lost"], 0);
    EXPECT_EQ(m["kills"], 7);  // level 1's five and two
    EXPECT_GT(m["shots"].get<int>(), 20);
    EXPECT_EQ(m["gemsPaid"], 20);    // the win's 2 x 5 and the popup's 10 x common level 1
    EXPECT_EQ(m["gemsSpent"], 150);  // the magazine upgrade
    EXPECT_EQ(cityLoads, 2);
    EXPECT_NEAR(back.x, 7, 0.5);
    EXPECT_NEAR(back.z, 78, 0.5);
}

}  // namespace
