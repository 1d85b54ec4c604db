/*
 * Runs searches for quest targets in a world with a hero, a pool of quest items and a mark
 * manager, and checks which items the screen marks point at. Start() builds the object that owns a
 * search process and initialises it; stepping the world lets the search run, and Targets() then
 * reads the outcome from the process's mark containers. Further tests follow the life of a search:
 * its timing, the release of its process, the fate of its marks and the object that a started task
 * creates for it.
 */
#include "missions/quests/search_process.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "city/npc/humanoid_status_npc.h"
#include "core/pools/pool_config.h"
#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "interface/marks/ui_mark_manager.h"
#include "items_shop/pickups/quest_pick_up.h"
#include "missions/quests/tasks.h"
#include "player/body/hit_entity.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"
#include "player/interactions/player_interactions_manager.h"
#include "vehicles/body/drivable_vehicle.h"

// Every kind of quest target a task searches for.
template class game::missions::SearchProcess<game::player::HitEntity>;
// An explicit instantiation compiles the template's members for the given type, so even a member
// that no test calls has to build for each of the target kinds.
template class game::missions::SearchProcess<game::city::HumanoidStatusNPC>;
template class game::missions::SearchProcess<game::vehicles::DrivableVehicle>;
template class game::missions::SearchProcess<game::items_shop::QuestPickUp>;

namespace game::missions {
namespace {

using items_shop::QuestPickUp;
using Search = SearchProcess<QuestPickUp>;

// The hero at the origin, a pool of quest items, and the screen-mark manager with a "Kill" kind.
struct SearchWorld {
    engine::World world;
    core::PoolManager* pools = nullptr;
    interface::UIMarkManager* marks = nullptr;
    engine::Prefab item{"QuestItem"};

    SearchWorld() {
        world.prefabs.Register("QuestItem", []() -> engine::GameObject& {
            auto& g = engine::GameObject::Create("QuestItem");
            g.AddComponent<QuestPickUp>();
            return g;
        });
        // The factory itself connects the view to its image and canvas group, so a mark made from
        // this prefab has both from the start.
        world.prefabs.Register("Mark", []() -> engine::GameObject& {
            auto& g = engine::GameObject::Create("Mark");
            auto& view = g.AddComponent<interface::UIMarkViewBase>();
            view.m_Image = &g.AddComponent<engine::Image>();
            view.m_CanvasGroup = &g.AddComponent<engine::CanvasGroup>();
            return g;
        });
        auto* hero = &engine::GameObject::Create("Hero").AddComponent<player::Player>();
        engine::GameObject::Create("Players").AddComponentWith<player::PlayerManager>(
            [hero](player::PlayerManager& m) { m.Player = hero; });
        engine::GameObject::Create("Interactions").AddComponent<player::PlayerInteractionsManager>();
        pools = &engine::GameObject::Create("Pools").AddComponent<core::PoolManager>();
        core::PoolConfig config;
        config.Prefab = item;
        // More than the 200 objects a search looks at, so that a test can have 201 of them out at
        // once.
        config.MaximumCount = 300;
        pools->InitCustomConfig(std::move(config));
        marks = &engine::GameObject::Create("Marks").AddComponentWith<interface::UIMarkManager>(
            [](interface::UIMarkManager& m) {
                m.m_UIMarkSimplePrefab = {"Mark"};
                game::interface::MarkDetails kill;
                kill.markType = "Kill";
                m.m_MarksData.m_Details.push_back(kill);
            });
        world.Step();
    }

    // The order of the Place() calls matters to the tests: it gives the items their indices and
    // decides which of them are among the first 200.
    QuestPickUp* Place(engine::Vector3 position) {
        return pools->GetFromPool<QuestPickUp>(item, position, engine::Quaternion(1, 0, 0, 0));
    }
    // A task's search object, initialised.
    SearchProcessing& Start(Search::ConditionDelegate condition, int countMarks) {
        auto& processing =
            engine::GameObject::Create("SearchProcessing_CollectItemsTask").AddComponent<SearchProcessing>();
        // The number of marks is set while the process is still held by its own type, before it
        // moves into the component. Init() comes last, when there is a process to initialise.
        auto process = std::make_unique<Search>(std::move(condition));
        process->countMarks = countMarks;
        processing.process = std::move(process);
        processing.Init();
        return processing;
    }
    // The cast is unchecked. It holds for components made by Start(), but not for one that carries
    // a CountingProcess.
    static Search& Process(SearchProcessing& processing) { return static_cast<Search&>(*processing.process); }
    // What each mark points at (null for none).
    static std::vector<engine::Transform*> Targets(SearchProcessing& processing) {
        std::vector<engine::Transform*> targets;
        for (const auto& mark : Process(processing).containersMarks) targets.push_back(mark->target.Get());
        return targets;
    }
};

// There are as many containers as marks asked for, filled from the nearest item outwards. Items at
// 5, 1, 3 and 4 give the index order 1, 2, 3, 0, so six marks leave two without a target, and
// those are hidden. Rejecting x = 3 drops index 2 and gives 1, 3, 0. A null condition accepts each
// item.
TEST(SearchProcessTest, NearestAcceptedObjectsGetTheMarksAndTheRestAreHidden) {
    struct Case {
        const char* name;
        std::function<bool(QuestPickUp*)> condition;
        int countMarks;
        std::vector<int> expected;  // indices into the placed items, -1 for a mark without target
    };
    // Placed at x = 5, 1, 3, 4.
    const std::vector<Case> cases = {
        {"fewer accepted than marks", nullptr, 6, {1, 2, 3, 0, -1, -1}},
        {"marks go to the nearest", nullptr, 2, {1, 2}},
        {"the condition skips", [](QuestPickUp* p) { return p->GetTransform().Position().x != 3; }, 3, {1, 3, 0}},
        {"nothing accepted", [](QuestPickUp*) { return false; }, 3, {-1, -1, -1}},
    };
    for (const Case& c : cases) {
        SearchWorld w;
        std::vector<QuestPickUp*> items;
        for (float x : {5.0f, 1.0f, 3.0f, 4.0f}) items.push_back(w.Place({x, 0, 0}));
        SearchProcessing& processing = w.Start(c.condition, c.countMarks);
        // The search makes its first pass at the first physics step, so these frames are enough to
        // fill the marks.
        w.world.Step(2);

        std::vector<engine::Transform*> expected;
        for (int i : c.expected) expected.push_back(i < 0 ? nullptr : &items[static_cast<size_t>(i)]->GetTransform());
        EXPECT_EQ(SearchWorld::Targets(processing), expected) << c.name;
        const auto& containers = SearchWorld::Process(processing).containersMarks;
        for (size_t i = 0; i < containers.size(); ++i)
            EXPECT_EQ(containers[i]->mark->IsHidden(), c.expected[i] < 0) << c.name << " mark " << i;
    }
}

TEST(SearchProcessTest, OnlyTheFirst200InPoolOrderAreConsidered) {
    SearchWorld w;
    std::vector<QuestPickUp*> items;
    // Fills the considered range with items at x = 10 to 209. The one at x = 1 is placed as the
    // 201st, so it is nearer than the others and still gets no mark at first.
    for (int i = 0; i < Search::C_ARRAY_SIZE; ++i) items.push_back(w.Place({10.0f + static_cast<float>(i), 0, 0}));
    QuestPickUp* nearest = w.Place({1, 0, 0});
    SearchProcessing& processing = w.Start(nullptr, 1);
    w.world.Step(2);
    EXPECT_EQ(SearchWorld::Targets(processing), std::vector<engine::Transform*>{&items[0]->GetTransform()});

    w.pools->ReturnToPool(items[5]);  // the 201st comes within the first 200
    // Longer than the 0.3 s between two passes, so a new pass has seen the changed pool.
    w.world.RunFor(0.35);
    EXPECT_EQ(SearchWorld::Targets(processing), std::vector<engine::Transform*>{&nearest->GetTransform()});
}

TEST(SearchProcessTest, StepsAtTheFirstPhysicsStepThenEvery300Ms) {
    SearchWorld w;
    QuestPickUp* far = w.Place({9, 0, 0});
    SearchProcessing& processing = w.Start(nullptr, 1);
    w.world.Step(2);
    ASSERT_EQ(SearchWorld::Targets(processing)[0], &far->GetTransform());

    QuestPickUp* near = w.Place({1, 0, 0});
    // The new item is nearer, but the mark moves only with the next pass: 0.2 s lies before it and
    // 0.2 + 0.15 = 0.35 s after it.
    w.world.RunFor(0.2);
    EXPECT_EQ(SearchWorld::Targets(processing)[0], &far->GetTransform());
    w.world.RunFor(0.15);
    EXPECT_EQ(SearchWorld::Targets(processing)[0], &near->GetTransform());
}

// Counts what the component asks of its process.
struct CountingProcess : ISeachProcess {
    // Pointers to counters in the test, because the component owns the process and destroys it
    // before the counts are read.
    int* initialized;
    int* released;
    CountingProcess(int* i, int* r) : initialized(i), released(r) {}
    void Initialize() override { ++*initialized; }
    void Processing() override {}
    void Release() override { ++*released; }
};

// Release() is the counterpart of Init(): a component destroyed without Init() must not call it,
// and an initialised one calls it exactly once.
TEST(SearchProcessTest, DestructionReleasesOnlyAnInitialisedProcess) {
    for (bool init : {false, true}) {
        SearchWorld w;
        int initialized = 0;
        int released = 0;
        auto& object = engine::GameObject::Create("SearchProcessing_Test");
        auto& processing = object.AddComponent<SearchProcessing>();
        processing.process = std::make_unique<CountingProcess>(&initialized, &released);
        if (init) processing.Init();
        engine::Destroy(&object);
        // Destroy() only takes effect during a frame, so the count is read after a step.
        w.world.Step();
        EXPECT_EQ(released, init ? 1 : 0) << init;
    }
}

// While the manager lives, the three views vanish with the search and the manager's list is empty.
// When the manager has gone first, the search leaves the views alone, and its own destruction must
// still go through.
TEST(SearchProcessTest, DestroyingTheSearchFreesItsMarksWhileTheManagerLives) {
    for (bool managerAlive : {true, false}) {
        SearchWorld w;
        w.Place({2, 0, 0});
        SearchProcessing& processing = w.Start(nullptr, 3);
        w.world.Step(2);
        // The references are copied out beforehand, because the containers go away with the
        // search. A reference turns false once its object is destroyed.
        std::vector<engine::Ref<interface::UIMarkViewBase>> views;
        for (const auto& mark : SearchWorld::Process(processing).containersMarks) views.push_back(mark->mark);
        ASSERT_EQ(views.size(), 3u);
        // Immediate, so that the manager is already gone when the search is destroyed in the
        // frames below.
        if (!managerAlive) engine::DestroyImmediate(&w.marks->GetGameObject());

        engine::Destroy(&processing.GetGameObject());
        w.world.Step(2);  // destroyed at the end of the first frame, emptied slots dropped in the next
        for (const auto& view : views) EXPECT_EQ(static_cast<bool>(view), !managerAlive) << managerAlive;
        if (managerAlive) {
            EXPECT_TRUE(w.marks->m_DinamicMarks.empty());
        }
    }
}

TEST(SearchProcessTest, ATaskNamesItsSearchObjectAfterItsOwnClass) {
    struct Case {
        std::shared_ptr<BaseTask> task;
        const char* name;
    };
    // The tasks are made before any world and outlive the world of their case, so Finished() is
    // called while that world still exists.
    const std::vector<Case> cases = {
        {std::make_shared<MassacreTask>(), "SearchProcessing_MassacreTask"},
        {std::make_shared<MassacreTaskBuyItem>(), "SearchProcessing_MassacreTaskBuyItem"},
        {std::make_shared<CollectItemsTask>(), "SearchProcessing_CollectItemsTask"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SearchWorld w;
        player::PlayerManager& players = *player::PlayerManager::Instance();
        players.DefaultPlayer = players.Player;  // a massacre searches only on the default body
        c.task->TaskStart();
        // Find() goes by the whole name, so the buy-item task must not end up with the name of the
        // plain massacre task.
        EXPECT_NE(engine::GameObject::Find(c.name), nullptr);
        c.task->Finished();
    }
}

}  // namespace
}  // namespace game::missions
