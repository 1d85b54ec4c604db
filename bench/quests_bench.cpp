/*
 * Times the loading of a 200-quest text in two stages: parsing it alone, and creating a hub object
 * that takes the text and places the waiting quests. Both benchmarks get their input from one
 * builder, which links up a quest graph and serialises it before the timed loop starts. The second
 * needs a fresh world in each pass, so it pauses the clock while that world is set up and torn
 * down.
 */
#include <memory>
#include <optional>
#include <string>

#include <benchmark/benchmark.h>

#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/sphere_collider.h"
#include "missions/quests/game_event_manager.h"
#include "missions/quests/qwest_start.h"
#include "missions/quests/qwest_text.h"

namespace {

using namespace game::missions;

// 200 quests as the city ships them, scaled up: 20 roots with 9 children each, every quest
// with a reach, a massacre, a drive and a collection, chained both ways.
std::string TwoHundredQuests() {
    QwestList quests;
    // The latest root, borrowed from the list, whose shared pointers keep the quest alive. Quest 0
    // is a root, so this is set before the first child uses it.
    Qwest* root = nullptr;
    for (int i = 0; i < 200; ++i) {
        auto quest = std::make_shared<Qwest>();
        quest->Name = "Quest" + std::to_string(i);
        quest->QwestTitle = "Quest number " + std::to_string(i);
        quest->StartPosition = {static_cast<float>(i), 0, 56};
        quest->MMMarkId = -1;
        quest->Rewards.MoneyReward = 100 + i;
        quest->Rewards.RelationRewards = std::vector<FactionRelationReward>{{game::city::Faction::Gang, -1}};
        quest->StartDialog = R"({"lines":[{"speaker":"Boss","text":"Get going."}]})";
        auto reach = std::make_shared<ReachPointTask>();
        reach->PointPosition = {0, 0, static_cast<float>(i)};
        auto massacre = std::make_shared<MassacreTask>();
        massacre->MarksTypeNPC = "Kill";
        auto drive = std::make_shared<DriveToPointTask>();
        drive->VehicleType = game::vehicles::VehicleType::Any;
        auto collect = std::make_shared<CollectItemsTask>();
        collect->PickupType = QwestPickupType::Case;
        quest->TasksList = {reach, massacre, drive, collect};
        // Joins neighbours with raw pointers while TasksList holds the ownership. Four tasks give
        // three links, 0-1, 1-2 and 2-3; the last task is only linked back to and gets no
        // TaskText.
        for (size_t t = 0; t + 1 < quest->TasksList.size(); ++t) {
            quest->TasksList[t]->TaskText = "Step " + std::to_string(t);
            quest->TasksList[t]->NextTask = quest->TasksList[t + 1].get();
            quest->TasksList[t + 1]->PrevTask = quest->TasksList[t].get();
        }
        // Quest 10 becomes a root and 11 to 19 hang from it. Children also go into the flat list
        // below, which is why the reader must return 200 entries and not 20.
        if (i % 10 == 0) {
            root = quest.get();
        } else {
            quest->ParentQwest = root;
            root->QwestTree.push_back(quest.get());
        }
        quests.push_back(quest);
    }
    return QwestText::Write(quests);
}

// The quest hub's load of the text: parse, the closed class set, the shared objects.
void BM_ReadTwoHundredQuests(benchmark::State& state) {
    const std::string text = TwoHundredQuests();
    for (auto _ : state) {
        // Declared inside the loop, so freeing the parsed quests is timed along with reading them.
        std::optional<QwestList> quests = QwestText::Read(text);
        if (!quests || quests->size() != 200) state.SkipWithError("the text did not read");
        benchmark::DoNotOptimize(quests);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ReadTwoHundredQuests)->Unit(benchmark::kMillisecond);

// The city's load of its quests: the hub reads the text and places every quest that waits (the
// 20 roots) on a pooled start point.
void BM_LoadAndPlaceTwoHundredQuests(benchmark::State& state) {
    const std::string text = TwoHundredQuests();
    size_t placed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<engine::World>();
        world->prefabs.Register("QwestStart", []() -> engine::GameObject& {
            engine::GameObject& g = engine::GameObject::Create("QwestStart");
            g.AddComponent<engine::SphereCollider>().SetIsTrigger(true);
            g.AddComponent<QwestStart>();
            return g;
        });
        engine::GameObject::Create("Pools").AddComponent<game::core::PoolManager>();
        state.ResumeTiming();
        auto& hub = engine::GameObject::Create("Quests").AddComponentWith<GameEventManager>([&](GameEventManager& m) {
            m.QwestStartPrefab = {"QwestStart"};
            m.SerializedQwests = text;
        });
        // Read while the world still stands, as the hub reference dies with it. This is the last
        // pass's own count, not a sum over passes.
        placed = hub.availableQwests.size();
        state.PauseTiming();
        // Destroyed by hand while the clock is stopped; left to the end of the scope, the teardown
        // would be timed. The clock must then run again, because the next pass begins by pausing
        // it.
        world.reset();
        state.ResumeTiming();
    }
    state.counters["placed"] = static_cast<double>(placed);
}
BENCHMARK(BM_LoadAndPlaceTwoHundredQuests)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
