/*
 * Checks how GameMaster picks a game mode from a stored flag and builds the module tree of that
 * mode's root on the first world step. Modes registers the prefabs, and its Master method creates
 * the component with one or two roots, so a flag written between the two decides the mode. The
 * results are read from currentRootModule and from the children of the Slot object, which the
 * roots share.
 */
#include "core/scenes/game_master.h"

#include <gtest/gtest.h>

#include "core/scenes/root_module.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/settings/settings.h"

namespace game::core {
namespace {

// A mode tree: each root installs one merge module that places "Module" (with two children)
// under "Slot", and a second merge module switched off.
struct Modes {
    engine::World world;
    engine::GameObject& slot = engine::GameObject::Create("Slot");

    Modes() {
        world.prefabs.Register("Leaf", []() -> engine::GameObject& {
            engine::GameObject& g = engine::GameObject::Create("Leaf");
            // Leaf lists a module of its own so that a tree built deeper than one level would show
            // up as a child under it.
            g.AddComponentWith<InjectableModule>([](InjectableModule& m) { m.modules = {{"Deeper"}}; });
            return g;
        });
        world.prefabs.Register("Deeper", []() -> engine::GameObject& { return engine::GameObject::Create("Deeper"); });
        world.prefabs.Register("Module", []() -> engine::GameObject& {
            engine::GameObject& g = engine::GameObject::Create("Module");
            g.AddComponentWith<InjectableModule>([](InjectableModule& m) { m.modules = {{"Leaf"}, {"Leaf"}}; });
            return g;
        });
        for (const char* name : {"ToiletRoot", "TransformerRoot"}) {
            // These factories run later, during the world step, and capture this, so the Modes
            // object must stay in place until the tree is built.
            world.prefabs.Register(name, [this, name]() -> engine::GameObject& {
                engine::GameObject& g = engine::GameObject::Create(name);
                g.AddComponentWith<RootModule>([this](RootModule& r) {
                    r.MergeModules.push_back({{"Module"}, &slot.GetTransform(), nullptr, true});
                    // Same module and slot as the merge above but switched off; if the flag were
                    // ignored, Slot would end up with two children instead of one.
                    r.MergeModules.push_back({{"Module"}, &slot.GetTransform(), nullptr, false});
                });
                return g;
            });
        }
    }
    // Write the stored flag before calling this, as the mode can be read as soon as the master
    // exists. With bothModes false only the toilet root is listed and the Transformer mode has no
    // root.
    GameMaster& Master(bool bothModes) {
        return engine::GameObject::Create("GameMaster").AddComponentWith<GameMaster>([bothModes](GameMaster& m) {
            m.gameRoots.push_back({EGameMode::ZorvikToiletTPS, {"ToiletRoot"}});
            if (bothModes) m.gameRoots.push_back({EGameMode::Transformer, {"TransformerRoot"}});
        });
    }
};

TEST(GameMasterTest, ModeFollowsTheStoredFlag) {
    struct Case {
        int stored;  // -1: missing
        EGameMode mode;
        const char* root;
    };
    const Case cases[] = {
        {-1, EGameMode::ZorvikToiletTPS, "ToiletRoot(Clone)"},
        {1, EGameMode::ZorvikToiletTPS, "ToiletRoot(Clone)"},
        {0, EGameMode::Transformer, "TransformerRoot(Clone)"},
    };
    for (const Case& c : cases) {
        // Each case gets its own world and master, because Instance() is compared with the master
        // just made.
        Modes m;
        // For -1 nothing is written, and the missing flag must give the same mode as a stored 1.
        if (c.stored >= 0) engine::Settings::SetInt("is_transformer_game_mode", c.stored);
        GameMaster& master = m.Master(true);
        EXPECT_EQ(GameMaster::GameMode(), c.mode);
        EXPECT_EQ(GameMaster::Instance(), &master);
        EXPECT_FALSE(master.currentRootModule);  // built on the first frame
        m.world.Step();
        ASSERT_TRUE(master.currentRootModule) << c.stored;
        EXPECT_EQ(master.currentRootModule->GetGameObject().Name(), c.root);
    }
}

TEST(GameMasterTest, ATreeIsPlacedOneLevelDeepAndOnlyForSwitchedOnMerges) {
    Modes m;
    m.Master(false);
    m.world.Step();
    // Only the switched-on merge placed its module; its leaves are there, theirs are not.
    ASSERT_EQ(m.slot.GetTransform().ChildCount(), 1);
    engine::Transform* module = m.slot.GetTransform().GetChild(0);
    EXPECT_EQ(module->GetGameObject().Name(), "Module(Clone)");
    ASSERT_EQ(module->ChildCount(), 2);
    // Leaf lists Deeper, yet has no child here: Module's list was followed, Leaf's was not.
    EXPECT_EQ(module->GetChild(0)->ChildCount(), 0);
}

TEST(GameMasterTest, NoRootForTheModeBuildsNothing) {
    Modes m;
    // The 0 selects Transformer while Master(false) lists only the toilet root, so the step finds
    // no match and must leave the slot empty too.
    engine::Settings::SetInt("is_transformer_game_mode", 0);
    GameMaster& master = m.Master(false);
    m.world.Step();
    EXPECT_FALSE(master.currentRootModule);
    EXPECT_EQ(m.slot.GetTransform().ChildCount(), 0);
}

}  // namespace
}  // namespace game::core
