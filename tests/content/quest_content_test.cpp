/*
 * Reads the shipped quest text from the data directory, parses it and checks the quests as a
 * whole. The first quest is looked at closely; then one pass over the whole list gathers names and
 * task kinds and measures positions with OnAStreet. Loading and parsing each give an optional,
 * which is asserted before it is opened.
 */
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/content.h"
#include "content/scenes/city_layout.h"
#include "engine/core/world.h"
#include "missions/quests/qwest_text.h"

namespace content {
namespace {

using namespace game::missions;

// True when the point is less than 1 from the centre line of a street in either direction; height
// is ignored. The loop includes CityBlocks itself, as a row of n blocks has n + 1 street lines.
// With a centre at 40, x = 40.6 passes whatever z is, while x = 41 needs z to fit.
bool OnAStreet(engine::Vector3 p) {
    for (int i = 0; i <= CityBlocks; ++i) {
        if (std::abs(p.x - StreetCentre(i)) < 1 || std::abs(p.z - StreetCentre(i)) < 1) return true;
    }
    return false;
}

TEST(QuestContentTest, TheShippedQuestsReadWithEveryTaskKindOnTheStreets) {
    engine::WorldOptions options;
    options.contentDirectory = DataDirectory();
    engine::World world(options);
    std::optional<std::string> text = world.resources.LoadText("quests/SerializedQwests");
    ASSERT_TRUE(text);
    std::optional<QwestList> quests = QwestText::Read(*text);
    ASSERT_TRUE(quests);
    ASSERT_FALSE(quests->empty());

    // The first root quest starts near the hero with a walk and a fight.
    const Qwest& first = *quests->front();
    EXPECT_EQ(first.ParentQwest, nullptr);
    EXPECT_LT(glm::distance(first.StartPosition, kHeroStart), 30);
    std::set<std::string> firstKinds;
    for (const auto& task : first.TasksList) firstKinds.insert(task->StoredTypeName());
    EXPECT_TRUE(firstKinds.contains(ReachPointTask::kTypeName));
    EXPECT_TRUE(firstKinds.contains(MassacreTask::kTypeName));

    std::set<std::string> kinds;
    std::set<std::string> names;
    for (const auto& quest : *quests) {
        // The insert reports false for a name already in the set, so the second quest of a
        // repeated name is the one shown.
        EXPECT_TRUE(names.insert(quest->Name).second) << quest->Name;
        EXPECT_TRUE(OnAStreet(quest->StartPosition)) << quest->Name;
        ASSERT_FALSE(quest->TasksList.empty()) << quest->Name;
        for (const auto& task : quest->TasksList) {
            kinds.insert(task->StoredTypeName());
            if (auto* reach = dynamic_cast<const ReachPointTask*>(task.get())) {
                EXPECT_TRUE(OnAStreet(reach->PointPosition)) << task->TaskText;
            }
            if (auto* drive = dynamic_cast<const DriveToPointTask*>(task.get())) {
                EXPECT_TRUE(OnAStreet(drive->PointPosition)) << task->TaskText;
            }
        }
    }
    // The set keeps each kind once, so this counts different kinds over all quests, not tasks. A
    // quest file that gains or loses a kind has to change this number too.
    EXPECT_EQ(kinds.size(), 17u);
}

}  // namespace
}  // namespace content
