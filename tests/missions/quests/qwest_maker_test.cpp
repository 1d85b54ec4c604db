/*
 * Checks how QwestMaker turns a tree of authored scene nodes into quest records, and the text that
 * Rebuild writes from them. The tests start from a fresh AuthoringWorld, whose constructor builds
 * a small valid tree, and call BuildQwests or Rebuild on its maker. They follow the records from
 * node positions and links into the list, then through the file and QwestText back again, and last
 * damage the tree to see the build refused as a whole with a logged error.
 */
#include "missions/quests/qwest_maker.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "interface/minimap/mark_for_mini_map.h"
#include "missions/quests/game_event_manager.h"
#include "missions/quests/qwest_node.h"
#include "missions/quests/task_nodes.h"
#include "tests/support/temp_path.h"

namespace game::missions {
namespace {

// The position is an offset from the parent, so world positions add up along the chain: Start at
// (1, 0, 2) under Bank at (10, 0, 20) stands at (11, 0, 22).
engine::GameObject& Child(engine::GameObject& parent, const std::string& name, engine::Vector3 position = {}) {
    engine::GameObject& g = engine::GameObject::Create(name);
    g.GetTransform().SetParent(&parent.GetTransform(), false);
    g.GetTransform().SetLocalPosition(position);
    return g;
}

// Hub > maker > container > "Bank" (reach, then massacre; an inactive talk node; a child
// "Getaway" with a purchase offer) and an inactive "Hidden" quest.
struct AuthoringWorld {
    engine::World world;
    engine::GameObject* hub = nullptr;
    engine::GameObject* maker = nullptr;
    engine::GameObject* bank = nullptr;
    ReachPointTaskNode* reach = nullptr;
    MassacreTaskNode* massacre = nullptr;
    TaskNode* foreign = nullptr;

    AuthoringWorld() {
        hub = &engine::GameObject::Create("Quests");
        hub->AddComponent<GameEventManager>();
        maker = &Child(*hub, "Maker");
        maker->AddComponent<QwestMaker>();
        engine::GameObject& container = Child(*maker, "Container");
        engine::GameObject& marks = engine::GameObject::Create("Marks");
        // Mark0 only takes the first place among the siblings; the quest uses Mark1, whose
        // expected id of 1 can't be mistaken for a zero left by default.
        Child(marks, "Mark0");
        auto& mark = Child(marks, "Mark1").AddComponent<interface::MarkForMiniMap>();

        bank = &Child(container, "Bank", {10, 0, 20});
        auto& bankNode = bank->AddComponent<QwestNode>();
        bankNode.QwestTitle = "The bank";
        bankNode.Rewards.MoneyReward = 300;
        bankNode.MMMark.Reset(&mark);
        bankNode.StartPosition.Reset(&Child(*bank, "Start", {1, 0, 2}).GetTransform());
        engine::GameObject& point = Child(*bank, "Point", {-5, 0, 7});
        // The node stands at (13, 0, 23) in the world, away from Point at (5, 0, 27), so the test
        // can tell the linked point from the node's own place.
        reach = &Child(*bank, "Reach", {3, 0, 3}).AddComponent<ReachPointTaskNode>();
        reach->TaskText = "Get to the bank";
        reach->PointPosition.Reset(&point.GetTransform());
        massacre = &Child(*bank, "Massacre").AddComponent<MassacreTaskNode>();
        massacre->TaskText = "Clear the guards";
        reach->NextTask.Reset(massacre);
        massacre->PrevTask.Reset(reach);
        engine::GameObject& talk = Child(*bank, "Talk");
        talk.AddComponent<TaskNode>().TaskText = "Talk";
        talk.SetActive(false);

        // No start, mark or point is linked here or on Drive, so this branch exercises the
        // fallbacks: the node's own position and mark id -1.
        engine::GameObject& getaway = Child(*bank, "Getaway", {40, 0, 0});
        getaway.AddComponent<QuestNodeBuyItem>().BuyItemReward.price = 900;
        auto& drive = Child(getaway, "Drive", {50, 0, 0}).AddComponent<DriveToPointTaskNode>();
        drive.TaskText = "Drive away";
        foreign = &drive;

        engine::GameObject& hidden = Child(container, "Hidden");
        hidden.AddComponent<QwestNode>();
        // HiddenChild is not switched off itself, but the expected count of two quests shows that
        // an inactive quest takes its whole subtree out of the build.
        Child(hidden, "HiddenChild").AddComponent<QwestNode>();
        hidden.SetActive(false);
    }
    QwestMaker& Maker() { return *maker->GetComponent<QwestMaker>(); }
};

TEST(QwestMakerTest, TheTreeBecomesQuestsInPreOrderWithTheNodeLinks) {
    AuthoringWorld w;
    std::optional<QwestList> quests = w.Maker().BuildQwests();
    ASSERT_TRUE(quests);
    ASSERT_EQ(quests->size(), 2u);
    Qwest& bank = *(*quests)[0];
    Qwest& getaway = *(*quests)[1];
    EXPECT_EQ(bank.Name, "Bank");
    EXPECT_EQ(bank.MMMarkId, 1);
    EXPECT_EQ(bank.StartPosition, engine::Vector3(11, 0, 22));
    EXPECT_EQ(bank.Rewards.MoneyReward, 300);
    // The inactive task node is built too; its empty links end the quest.
    ASSERT_EQ(bank.TasksList.size(), 3u);
    auto* reach = dynamic_cast<ReachPointTask*>(bank.TasksList[0].get());
    auto* massacre = dynamic_cast<MassacreTask*>(bank.TasksList[1].get());
    ASSERT_NE(reach, nullptr);
    ASSERT_NE(massacre, nullptr);
    EXPECT_EQ(reach->PointPosition, engine::Vector3(5, 0, 27));
    EXPECT_EQ(reach->NextTask, massacre);
    EXPECT_EQ(massacre->PrevTask, reach);
    EXPECT_EQ(massacre->NextTask, nullptr);
    EXPECT_EQ(massacre->RequiredVictimsCount, 50);
    EXPECT_EQ(massacre->MarksTypeNPC, "Kill");
    EXPECT_EQ(bank.TasksList[2]->NextTask, nullptr);

    // The child: its own class, its start and the point of its drive default to the nodes.
    EXPECT_EQ(getaway.Name, "Getaway");
    EXPECT_EQ(getaway.ParentQwest, &bank);
    ASSERT_EQ(bank.QwestTree.size(), 1u);
    EXPECT_EQ(bank.QwestTree[0], &getaway);
    EXPECT_EQ(getaway.MMMarkId, -1);
    EXPECT_EQ(getaway.StartPosition, engine::Vector3(50, 0, 20));
    ASSERT_NE(dynamic_cast<QuestForBuyItem*>(&getaway), nullptr);
    EXPECT_EQ(dynamic_cast<QuestForBuyItem&>(getaway).buyItemReward.price, 900);
    auto& drive = dynamic_cast<DriveToPointTask&>(*getaway.TasksList[0]);
    EXPECT_EQ(drive.PointPosition, engine::Vector3(100, 0, 20));
    EXPECT_EQ(drive.PointRadius, 2);
    EXPECT_EQ(drive.VehicleType, vehicles::VehicleType::Any);
}

TEST(QwestMakerTest, RebuildWritesOneLineThatReadsBackToTheSameRecords) {
    AuthoringWorld w;
    const std::filesystem::path folder = tests::UniqueTempPath("qwest_maker");
    std::filesystem::create_directories(folder / "Assets");
    const std::filesystem::path previous = std::filesystem::current_path();
    // The text file is opened through the working directory, so the test moves to a temporary
    // folder with its own Assets and leaves the project's file alone.
    std::filesystem::current_path(folder);
    { std::ofstream(QwestMaker::TextPath) << "an older text\nof two lines"; }
    // The old file has two lines, so appending to it instead of replacing it would leave a line
    // break for the check below to catch.
    w.Maker().Rebuild();
    std::stringstream written;
    written << std::ifstream(QwestMaker::TextPath).rdbuf();
    // The working directory is restored before the folder is removed and before any assertion,
    // since a failing ASSERT returns from the test at once.
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);

    const std::string text = written.str();
    EXPECT_EQ(text.find('\n'), std::string::npos);
    std::optional<QwestList> read = QwestText::Read(text);
    ASSERT_TRUE(read);
    // Records hold pointers, so they are compared through their text; the two checks after it show
    // that links lead to the list's own elements.
    EXPECT_EQ(QwestText::Write(*read), QwestText::Write(*w.Maker().BuildQwests()));
    EXPECT_EQ((*read)[0]->TasksList[0]->NextTask, (*read)[0]->TasksList[1].get());
    EXPECT_EQ((*read)[0]->QwestTree[0], (*read)[1].get());
}

TEST(QwestMakerTest, ABrokenTreeBuildsNothing) {
    struct Case {
        const char* what;
        void (*breakIt)(AuthoringWorld&);
        const char* error;
    };
    // In the first two cases the detached object still exists in the world, so the build has to
    // fail on the broken parent chain. In the third, Massacre points at Drive, which belongs to
    // Getaway and not to Bank.
    const Case cases[] = {
        {"no hub", [](AuthoringWorld& w) { w.maker->GetTransform().SetParent(nullptr); }, "GameEventManager not found"},
        {"no container", [](AuthoringWorld& w) { w.maker->GetTransform().GetChild(0)->SetParent(nullptr); },
         "QwestContainer not found"},
        {"a link into another quest", [](AuthoringWorld& w) { w.massacre->NextTask.Reset(w.foreign); },
         "TaskNode-Task corresponding failed Bank->Massacre("},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case damages its own world, and the capture starts after the damage, so it holds
        // only what BuildQwests logs.
        AuthoringWorld w;
        c.breakIt(w);
        engine::LogCapture log;
        EXPECT_FALSE(w.Maker().BuildQwests());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error));
    }
}

}  // namespace
}  // namespace game::missions
