#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "combat/skills/lady_wolf_skill_five.h"
#include "combat/skills/lady_wolf_skill_four.h"
#include "combat/skills/lady_wolf_skill_three.h"
#include "combat/skills/lady_wolf_skill_two.h"
#include "combat/skills/skill_fx.h"
#include "core/pools/pool_names.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/pooling/spawn_pool.h"
#include "engine/pooling/spawn_pools.h"
#include "engine/time/time.h"

namespace game::combat {
namespace {

// One effect as it appeared: when (seconds after the trigger), what, where, and its tilt.
struct Seen {
    std::string name;
    float at = 0;
    engine::Vector3 position{0};
    float tilt = 0;  // the first child's turn about z, degrees; 0 for an effect without one
};

// A skill object under nobody's hero, its slash point 1.5 m ahead, and the skills' effect pool
// with the slash (a tilted child inside) and the kick.
struct SlashGround {
    engine::World world;
    engine::GameObject& owner = engine::GameObject::Create("Skill");
    engine::GameObject& slashPoint = engine::GameObject::Create("SlashPoint");
    std::vector<Seen> seen;
    std::set<const engine::GameObject*> known;

    SlashGround() {
        world.time.frameStep = 1.0 / 60.0;
        for (const char* name : {"Slash_LadyWolf", "LadyWolf_Kick"}) {
            const bool tilted = std::string(name) == "Slash_LadyWolf";
            world.prefabs.Register(name, [name, tilted]() -> engine::GameObject& {
                engine::GameObject& g = engine::GameObject::Create(name);
                g.AddComponent<SkillFxLifetime>().lifetime = 10;
                if (tilted) engine::GameObject::Create("Tilt").GetTransform().SetParent(&g.GetTransform(), false);
                return g;
            });
            engine::SpawnPools::Create(core::kFxSkillPool).AddPrefab(name);
        }
        owner.GetTransform().SetPosition({4, 0, 7});
        slashPoint.GetTransform().SetParent(&owner.GetTransform(), false);
        slashPoint.GetTransform().SetLocalPosition({0, 1, 1.5f});
    }

    // Triggers the skill and watches its effects appear for two seconds.
    template <class Skill>
    void Run() {
        auto& skill = owner.AddComponent<Skill>();
        skill.slashPoint.Reset(&slashPoint.GetTransform());
        world.Step();
        const float start = engine::Time::ScaledTime();
        skill.TriggerSkill();
        for (int frame = 0; frame < 120; ++frame) {
            world.Step();
            for (const SkillFxLifetime* fx : engine::FindObjectsOfType<SkillFxLifetime>()) {
                const engine::GameObject& g = fx->GetGameObject();
                if (!known.insert(&g).second) continue;
                const engine::Transform& t = g.GetTransform();
                const float tilt = t.ChildCount() > 0
                                       ? engine::Angle(engine::Quaternion(1, 0, 0, 0), t.GetChild(0)->LocalRotation())
                                       : 0;
                const float sign = t.ChildCount() > 0 && t.GetChild(0)->LocalRotation().z < 0 ? -1.0f : 1.0f;
                const std::string name = g.Name().substr(0, g.Name().find("(Clone)"));
                seen.push_back({name, engine::Time::ScaledTime() - start, t.Position(), sign * tilt});
            }
        }
    }
};

// The LadyWolf skills' steps by their times, angles and places (each step waits from the last).
TEST(LadyWolfSkills, EachSkillSlashesAndKicksAtItsOwnTimesAndAngles) {
    const engine::Vector3 point{4, 1, 8.5f};
    const engine::Vector3 kick{4, 0.05f, 7};
    const engine::Vector3 aside{0.75f, 0, 0};
    struct Case {
        const char* name;
        void (SlashGround::*run)();
        std::vector<Seen> expected;
    };
    const Case cases[] = {
        {"two",
         &SlashGround::Run<LadyWolfSkillTwo>,
         {{"Slash_LadyWolf", 0.15f, point, -70},
          {"Slash_LadyWolf", 0.65f, point, 40},
          {"LadyWolf_Kick", 1.25f, kick, 0}}},
        {"five",
         &SlashGround::Run<LadyWolfSkillFive>,
         {{"Slash_LadyWolf", 0.05f, point, -60},
          {"Slash_LadyWolf", 0.4f, point, 60},
          {"LadyWolf_Kick", 1.1f, kick, 0}}},
        {"three",
         &SlashGround::Run<LadyWolfSkillThree>,
         {{"Slash_LadyWolf", 0.75f, point + aside, -45}, {"Slash_LadyWolf", 0.75f, point - aside, 45}}},
        {"four", &SlashGround::Run<LadyWolfSkillFour>, {{"Slash_LadyWolf", 1, point, -30}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SlashGround g;
        (g.*c.run)();
        ASSERT_EQ(g.seen.size(), c.expected.size());
        for (size_t i = 0; i < c.expected.size(); ++i) {
            const Seen& e = c.expected[i];
            const Seen& s = g.seen[i];
            SCOPED_TRACE(i);
            EXPECT_EQ(s.name, e.name);
            // A wait ends at the first frame past it: at most a frame late per wait.
            EXPECT_GE(s.at, e.at - 1e-4f);
            EXPECT_LT(s.at, e.at + 3.5f / 60.0f);
            EXPECT_LT(engine::Distance(s.position, e.position), 1e-4f);
            EXPECT_NEAR(s.tilt, e.tilt, 0.01f);
        }
    }
}

}  // namespace
}  // namespace game::combat
