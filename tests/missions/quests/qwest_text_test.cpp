/*
 * Checks QwestText in both directions: Read turns text into a list of quests or nothing, Load
 * gives an empty list where Read fails, and Write produces one line that Read accepts. The list
 * owns the quests and a quest owns its tasks through TasksList, while NextTask, PrevTask,
 * ParentQwest and QwestTree are plain pointers to those elements. Hence the tests compare
 * addresses as well as values, to show that a shared object is read once and not copied.
 */
#include "missions/quests/qwest_text.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace game::missions {
namespace {

// A root quest whose first task is written out inside the second's link, and its child.
const char* kTwoQuests = R"([
  {"$id":"1","Name":"root","QwestTitle":"Root","TasksList":[
     {"$id":"2","$type":"Game.GlobalComponent.Qwest.ReachPointTask","TaskText":"Go",
      "NextTask":{"$id":"3","$type":"Game.GlobalComponent.Qwest.MassacreTask","TaskText":"Kill",
                  "PrevTask":{"$ref":"2"},"RequiredVictimsCount":5},
      "PointPosition":{"x":1.5,"y":0.0,"z":-2.0}},
     {"$ref":"3"}],
   "ParentQwest":null,"MMMarkId":-1,
   "QwestTree":[{"$id":"4","$type":"Game.GlobalComponent.Qwest.QuestForBuyItem","Name":"child",
                 "ParentQwest":{"$ref":"1"},"TasksList":[],"buyItemReward":{"price":300}}]},
  {"$ref":"4"}
])";

TEST(QwestTextTest, ReadsWrappedAndBareListsToOneGraph) {
    // The same list wrapped in an object: the list stands under $content, followed by its class
    // name in $type. Both forms have to give the same graph.
    const std::string wrapped =
        std::string(R"({"$content":)") + kTwoQuests + R"(,"$type":")" + QwestText::ListTag + "\"}";
    for (const std::string& text : {std::string(kTwoQuests), wrapped}) {
        // Twelve characters are enough to tell the forms apart in a failure message: they cover
        // exactly the opening brace, the quoted $content and its colon, while the bare text starts
        // with a bracket.
        SCOPED_TRACE(text.substr(0, 12));
        std::optional<QwestList> quests = QwestText::Read(text);
        ASSERT_TRUE(quests);
        ASSERT_EQ(quests->size(), 2u);
        Qwest& root = *(*quests)[0];
        Qwest& child = *(*quests)[1];
        EXPECT_EQ(root.Name, "root");
        EXPECT_EQ(root.MMMarkId, -1);
        ASSERT_EQ(root.TasksList.size(), 2u);
        auto* reach = dynamic_cast<ReachPointTask*>(root.TasksList[0].get());
        auto* massacre = dynamic_cast<MassacreTask*>(root.TasksList[1].get());
        ASSERT_NE(reach, nullptr);
        ASSERT_NE(massacre, nullptr);
        // The task first met inside NextTask is the list's element, and links back.
        EXPECT_EQ(reach->NextTask, massacre);
        // The text refers to object 2 from inside object 2, before it is closed, so the link has
        // to resolve to a task that is not yet complete.
        EXPECT_EQ(massacre->PrevTask, reach);
        EXPECT_EQ(massacre->RequiredVictimsCount, 5);
        EXPECT_EQ(massacre->MarksCount, 0);
        EXPECT_EQ(reach->PointPosition, engine::Vector3(1.5f, 0, -2));
        // The child quest in the tree is the list's element, of its own class.
        ASSERT_EQ(root.QwestTree.size(), 1u);
        EXPECT_EQ(root.QwestTree[0], &child);
        EXPECT_EQ(child.ParentQwest, &root);
        EXPECT_EQ(root.ParentQwest, nullptr);
        auto* buyItem = dynamic_cast<QuestForBuyItem*>(&child);
        ASSERT_NE(buyItem, nullptr);
        EXPECT_EQ(buyItem->buyItemReward.price, 300);
    }
}

// One bad spot refuses the whole text, even when the rest is well formed; no partial list comes
// back.
TEST(QwestTextTest, UnreadableTextsGiveNoQuestsAndOneErrorLine) {
    struct Case {
        const char* what;
        std::string text;
    };
    // Some cases turn on more than spelling. Task y stands only inside NextTask, so no TasksList
    // would own it. Rewards, offers and points are plain values: a $ref there is refused even
    // though its target, such as object 1, exists. Enumerations are accepted by name, so the
    // number 4 fails. And 12 is valid JSON, but neither a list nor an object holding one.
    const std::vector<Case> cases = {
        {"unknown task class", R"([{"Name":"a","TasksList":[{"$type":"Game.GlobalComponent.Qwest.FlyTask"}]}])"},
        {"task class where a quest stands", R"([{"$type":"Game.GlobalComponent.Qwest.MassacreTask"}])"},
        {"quest class where a task stands",
         R"([{"Name":"a","TasksList":[{"$type":"Game.GlobalComponent.Qwest.Qwest"}]}])"},
        {"dangling task reference", R"([{"Name":"a","TasksList":[{"TaskText":"x","NextTask":{"$ref":"9"}}]}])"},
        {"dangling quest reference", R"([{"Name":"a","TasksList":[]},{"$ref":"7"}])"},
        {"reference to a task where a quest stands",
         R"([{"Name":"a","TasksList":[{"$id":"1","TaskText":"x"}],"ParentQwest":{"$ref":"1"}}])"},
        {"task outside every list", R"([{"Name":"a","TasksList":[{"TaskText":"x","NextTask":{"TaskText":"y"}}]}])"},
        {"enumeration by number",
         R"([{"Name":"a","TasksList":[{"$type":"Game.GlobalComponent.Qwest.CollectItemsTask","TargetFaction":4}]}])"},
        {"unknown enumeration name", R"([{"Name":"a","Rewards":{"RelationRewards":[{"Faction":"Aliens"}]}}])"},
        {"string for a number", R"([{"Name":"a","TimerValue":"ten"}])"},
        {"reference where a reward stands", R"([{"$id":"1","Name":"a","Rewards":{"$ref":"1"}}])"},
        {"reference in a relation list",
         R"([{"$id":"1","Name":"a","Rewards":{"MoneyReward":5,"RelationRewards":[{"$ref":"1"}]}}])"},
        {"reference where an offer stands",
         R"([{"$id":"1","$type":"Game.GlobalComponent.Qwest.QuestForBuyItem","Name":"a","buyItemReward":{"$ref":"1"}}])"},
        {"reference where a point stands",
         R"([{"Name":"a","TasksList":[{"$id":"2","$type":"Game.GlobalComponent.Qwest.ReachPointTask",
                                      "PointPosition":{"$ref":"2"}}]}])"},
        {"unknown list class", R"({"$content":[],"$type":"System.Collections.Generic.List`1[Game.Other]"})"},
        {"object without content",
         R"({"$type":"System.Collections.Generic.List`1[Game.GlobalComponent.Qwest.Qwest]"})"},
        {"not JSON", "[{\"Name\":"},
        {"a number", "12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::LogCapture log;
        EXPECT_FALSE(QwestText::Read(c.text));
        // Counted before Load runs, so the single error comes from Read alone.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Quest text unreadable"));
        EXPECT_TRUE(QwestText::Load(c.text).empty());
    }
}

TEST(QwestTextTest, NullEntriesOfListsAreLeftOutWithALine) {
    engine::LogCapture log;
    // The text holds two nulls, one among the quests and one among the tasks, yet one warning is
    // expected for the whole read. The remaining entries move up, so task x is at index 0.
    std::optional<QwestList> quests = QwestText::Read(R"([null,{"Name":"a","TasksList":[null,{"TaskText":"x"}]}])");
    ASSERT_TRUE(quests);
    ASSERT_EQ(quests->size(), 1u);
    ASSERT_EQ((*quests)[0]->TasksList.size(), 1u);
    EXPECT_EQ((*quests)[0]->TasksList[0]->TaskText, "x");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

// Every kind once, linked as the authoring tool links them.
QwestList EveryKind() {
    // The returned list keeps both quests alive; the child is in it as well as in QwestTree, since
    // the tree holds only a plain pointer.
    auto root = std::make_shared<Qwest>();
    root->Name = "root";
    root->QwestTitle = "Quoted \"title\" é";
    root->Rewards.MoneyReward = 500;
    root->Rewards.RelationRewards = std::vector<FactionRelationReward>{{city::Faction::Police, -2.5f}};
    root->TimerValue = 90;
    root->MMMarkId = 3;
    root->StartPosition = {10, 0, -4.25f};
    // JSON kept as a plain string: its quotes must be escaped, and it must not be taken for part
    // of the quest's own structure.
    root->StartDialog = R"({"lines":["hi"]})";
    // Appends a task and links it with the last one in both directions. The links are set before
    // the push, while back() is still the previous task, and before the move empties the pointer.
    // The first task finds an empty list and gets no link here.
    auto add = [&](std::shared_ptr<BaseTask> task, const char* text) {
        task->TaskText = text;
        if (!root->TasksList.empty()) {
            root->TasksList.back()->NextTask = task.get();
            task->PrevTask = root->TasksList.back().get();
        }
        root->TasksList.push_back(std::move(task));
    };
    auto reach = std::make_shared<ReachPointTask>();
    reach->PointPosition = {1, 2, 3};
    add(reach, "reach");
    auto massacre = std::make_shared<MassacreTask>();
    massacre->MarksTypeNPC = "Kill";
    add(massacre, "massacre");
    add(std::make_shared<MassacreTaskBuyItem>(), "massacre buy");
    auto collect = std::make_shared<CollectItemsTask>();
    collect->PickupType = QwestPickupType::Note_book;
    collect->TargetFaction = city::Faction::Gang;
    add(collect, "collect");
    auto combo = std::make_shared<ComboTask>();
    combo->RequiredWeapon = items_shop::WeaponNameList::Bat;
    add(combo, "combo");
    auto counter = std::make_shared<CounterTask>();
    // A link that jumps back past the neighbours to the task at index 0; reach is still valid here
    // because add took a copy of the shared pointer.
    counter->ReturnTask = reach.get();
    counter->TaskChecksCount = 2;
    add(counter, "counter");
    add(std::make_shared<DefenseTask>(), "defense");
    auto drive = std::make_shared<DriveToPointTask>();
    drive->SpecificVehicleName = vehicles::VehicleList::Taxi;
    drive->VehicleType = vehicles::VehicleType::Any;
    add(drive, "drive");
    add(std::make_shared<DriveToPointBuyCarTask>(), "drive buy");
    auto leave = std::make_shared<LeaveACarAtPointTask>();
    leave->Range = 10;
    add(leave, "leave");
    add(std::make_shared<ReachPointTaskBuyTask>(), "reach buy");
    add(std::make_shared<FinishDrivingBuyTask>(), "finish");
    add(std::make_shared<StealAVehicleTask>(), "steal");
    auto check = std::make_shared<CheckAVehicleTast>();
    check->carSpawnPoint = {5, 0, 5};
    add(check, "check");
    auto buy = std::make_shared<BuyGameItemTask>();
    buy->AddMoneyBeforeStartTask = 1000;
    add(buy, "buy");
    auto teleport = std::make_shared<TeleportPlayerToPositionTask>();
    teleport->targetRotarion = engine::Quaternion(0.5f, 0.5f, -0.5f, 0.5f);
    add(teleport, "teleport");
    // A task of the base class, last in the list at index 16, covers the kind that is written
    // without a class name.
    add(std::make_shared<BaseTask>(), "talk");

    auto child = std::make_shared<QuestForBuyItem>();
    child->Name = "child";
    child->RepeatableQuest = true;
    child->buyItemReward.rewardIsACarNotAWeapon = true;
    child->ParentQwest = root.get();
    root->QwestTree.push_back(child.get());
    return {root, child};
}

TEST(QwestTextTest, WrittenTextReadsBackToTheSameRecords) {
    const QwestList original = EveryKind();
    const std::string text = QwestText::Write(original);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    // Only shared objects carry an identifier; a plain quest or task carries no class name.
    EXPECT_NE(text.find(R"("$type":"Game.GlobalComponent.Qwest.TeleportPlayerToPositionTask")"), std::string::npos);
    EXPECT_NE(text.find(R"("Faction":"Police")"), std::string::npos);
    // Whole numbers keep a decimal part in these coordinates, so 10 is written as 10.0.
    EXPECT_NE(text.find(R"("StartPosition":{"x":10.0,"y":0.0,"z":-4.25})"), std::string::npos);
    EXPECT_EQ(text.find(R"("$type":"Game.GlobalComponent.Qwest.Qwest")"), std::string::npos);

    std::optional<QwestList> read = QwestText::Read(text);
    ASSERT_TRUE(read);
    // Equal texts alone would not reveal a field that both writes leave out, so the checks below
    // look at the records themselves.
    EXPECT_EQ(QwestText::Write(*read), text);
    Qwest& root = *(*read)[0];
    ASSERT_EQ(root.TasksList.size(), original[0]->TasksList.size());
    for (size_t i = 0; i < root.TasksList.size(); ++i) {
        EXPECT_STREQ(root.TasksList[i]->StoredTypeName(), original[0]->TasksList[i]->StoredTypeName());
        BaseTask* next = i + 1 < root.TasksList.size() ? root.TasksList[i + 1].get() : nullptr;
        EXPECT_EQ(root.TasksList[i]->NextTask, next);
    }
    // The indices follow the order of the add calls in EveryKind: counter is sixth, at 5, and
    // teleport sixteenth, at 15. A kind inserted before them shifts both.
    EXPECT_EQ(dynamic_cast<CounterTask&>(*root.TasksList[5]).ReturnTask, root.TasksList[0].get());
    EXPECT_EQ(dynamic_cast<TeleportPlayerToPositionTask&>(*root.TasksList[15]).targetRotarion,
              engine::Quaternion(0.5f, 0.5f, -0.5f, 0.5f));
    EXPECT_EQ(root.QwestTitle, original[0]->QwestTitle);
    ASSERT_TRUE(root.Rewards.RelationRewards);
    // The value -2.5 is exact in binary, so the float can be compared for equality without a
    // tolerance.
    EXPECT_EQ((*root.Rewards.RelationRewards)[0].ChangeRelationValue, -2.5f);
    EXPECT_EQ(root.QwestTree[0], (*read)[1].get());
    EXPECT_TRUE((*read)[1]->RepeatableQuest);
}

}  // namespace
}  // namespace game::missions
