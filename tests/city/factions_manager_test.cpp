/*
 * Checks the basic rules of faction relations on a small set of tables: how pairs and standings
 * are looked up, where friendly and hostile begin, how a change spreads to friends, and what
 * clearing the progress removes. The fixture gives the manager its tables after the component has
 * been added, and each test reads or changes them through that one manager. Lookups of unknown
 * entries add them, so the counts depend on the calls made before.
 */
#include "city/factions/factions_manager.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/persistence/base_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace game::city {
namespace {

class FactionsTest : public ::testing::Test {
protected:
    FactionsTest() {
        manager = &engine::GameObject::Create("Factions").AddComponent<FactionsManager>();
        // Replaces the tables of a manager that is already awake, so nothing done at its start
        // shows in them: they hold just these two standings and five pairs.
        manager->m_RelationManager = std::make_shared<RelationManager>(
            std::vector<PlayerRelations>{{Faction::Police, 0}, {Faction::Gang, -12}},
            std::vector<NpcRelations>{{Faction::Civilian, Faction::Police, Relations::Friendly},
                                      {Faction::Police, Faction::Military, Relations::Friendly},
                                      {Faction::Military, Faction::Police, Relations::Friendly},
                                      {Faction::Gang, Faction::Police, Relations::Hostile},
                                      {Faction::Police, Faction::Police, Relations::Friendly}});
    }
    engine::World world;
    FactionsManager* manager = nullptr;
};

TEST_F(FactionsTest, HowOneFactionRegardsAnother) {
    struct Case {
        Faction entity, target;
        Relations expected;
    };
    // The police and civilian row finds its pair listed the other way round. The gang and the
    // player are hostile because -12 lies below the limit of -10.
    const Case cases[] = {
        {Faction::NoneFaction, Faction::NoneFaction, Relations::Neutral},
        {Faction::NoneFaction, Faction::Gang, Relations::Neutral},
        {Faction::Gang, Faction::Gang, Relations::Friendly},
        {Faction::Player, Faction::Gang, Relations::Hostile},
        {Faction::Gang, Faction::Player, Relations::Hostile},
        {Faction::Police, Faction::Player, Relations::Neutral},
        {Faction::Police, Faction::Civilian, Relations::Friendly},
        {Faction::Gang, Faction::Police, Relations::Hostile},
        {Faction::Yakuza, Faction::Mafia, Relations::Neutral},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FactionsManager::Instance().GetRelations(c.entity, c.target), c.expected)
            << static_cast<int>(c.entity) << " -> " << static_cast<int>(c.target);
    }
    // Unknown pairs and standings are made on first use.
    EXPECT_EQ(manager->m_RelationManager->CountNPCRelations(), 6);
    // Reading is enough to add the Rednecks at 0, which makes three standings with the police and
    // the gang. The sixth pair came from the Yakuza and Mafia row.
    EXPECT_EQ(manager->GetPlayerRelationsValue(Faction::Rednecks), 0);
    EXPECT_EQ(manager->m_RelationManager->CountPlayerRelations(), 3);
}

TEST_F(FactionsTest, StandingThresholds) {
    for (auto [value, expected] : {std::pair{-10.0f, Relations::Hostile},
                                   {10.0f, Relations::Friendly},
                                   {-9.5f, Relations::Neutral},
                                   {9.5f, Relations::Neutral}}) {
        // Written into the table directly, so the limits are tested without a change spreading to
        // friends.
        manager->m_RelationManager->GetPlayerRelations(Faction::Mafia).RelationValue = value;
        EXPECT_EQ(manager->GetPlayerRelations(Faction::Mafia), expected) << value;
    }
}

TEST_F(FactionsTest, FriendsOfAFactionChangeTogether) {
    manager->ChangeFriendlyFactionsRelation(Faction::Police, -0.5f);
    EXPECT_FLOAT_EQ(manager->GetPlayerRelationsValue(Faction::Civilian), -0.5f);
    // Listed twice with the police, changed twice.
    EXPECT_FLOAT_EQ(manager->GetPlayerRelationsValue(Faction::Military), -1);
    // The police are listed as their own friends, yet that pair does not move them.
    EXPECT_FLOAT_EQ(manager->GetPlayerRelationsValue(Faction::Police), 0);
    EXPECT_FLOAT_EQ(manager->GetPlayerRelationsValue(Faction::Gang), -12);
    manager->ChangePlayerRelations(Faction::Police, Relations::Hostile);
    manager->ChangeFriendlyFactionsRelation(Faction::Police, Relations::Friendly);
    // The police keep the hostile -10 set just before, while their friends go to 10.
    EXPECT_EQ(manager->GetPlayerRelationsValue(Faction::Police), -10);
    EXPECT_EQ(manager->GetPlayerRelationsValue(Faction::Civilian), 10);
}

TEST_F(FactionsTest, MissingManagerAndTheProgressReset) {
    // Something must be stored first, or the checks after clearing would pass without any work
    // done.
    core::BaseProfile::StoreArray(std::vector<int32_t>{3}, FactionsManager::PlayerRelationsFactionsArrayName);
    core::BaseProfile::StoreArray(std::vector<float>{2.5f}, FactionsManager::PlayerRelationsValuesArrayName);
    FactionsManager::ClearPlayerRelations();
    EXPECT_FALSE(core::BaseProfile::ResolveArray<int32_t>(FactionsManager::PlayerRelationsFactionsArrayName));
    EXPECT_FALSE(core::BaseProfile::ResolveArray<float>(FactionsManager::PlayerRelationsValuesArrayName));
    engine::DestroyImmediate(&manager->GetGameObject());
    EXPECT_FALSE(FactionsManager::InstanceExists());
    // Caught by hand so that the message can be compared too.
    try {
        FactionsManager::Instance();
        FAIL() << "no exception";
    } catch (const engine::InstanceMissing& e) {
        EXPECT_STREQ(e.what(), "FactionsManager is not initialized");
    }
}

}  // namespace
}  // namespace game::city
