/*
 * Boots the city from the menu on the shipped content, with two player standings already in the
 * profile, and checks what the factions manager makes of both. After the start-up values are read,
 * the player attacks one victim of each listed faction, and the standings are compared before and
 * after each attack. The manager keeps its state across those attacks, so the checks work on
 * differences and not on fixed totals.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "city/factions/factions_manager.h"
#include "content/content.h"
#include "core/persistence/base_profile.h"
#include "core/scenes/constants.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/scenes/scene_system.h"
#include "player/body/hit_entity.h"
#include "tests/support/menu_steps.h"

namespace content {
namespace {

using game::city::Faction;
using game::city::FactionsManager;
using game::core::Constants;

// The shipped relation tables in the city, entered from the menu with standings stored by an
// earlier run.
TEST(FactionsContent, TheCityStartsFromTheShippedTablesAndTheStoredStandings) {
    engine::WorldOptions options;
    options.contentDirectory = DataDirectory();
    engine::World world(options);
    // The content types are registered before the first scene load, since loading a scene has to
    // create them.
    Register(world);
    engine::LogCapture log;
    // The profile holds standings as two parallel arrays, factions in one and values in the other.
    // Entry 0 pairs Mafia with 3 and entry 1 pairs Military with 6. Both are written before the
    // scene loads, so that the manager finds them when it starts.
    game::core::BaseProfile::StoreArray(
        std::vector<int32_t>{static_cast<int32_t>(Faction::Mafia), static_cast<int32_t>(Faction::Military)},
        FactionsManager::PlayerRelationsFactionsArrayName);
    game::core::BaseProfile::StoreArray(std::vector<float>{3, 6}, FactionsManager::PlayerRelationsValuesArrayName);

    engine::SceneManager::LoadScene(Constants::SceneName(Constants::Scenes::Menu));
    ASSERT_TRUE(tests::PlayFreeFromMenu(world));
    ASSERT_TRUE(FactionsManager::InstanceExists());
    world.Step(30);
    // A log line with the tables' path in it would mean that loading them had something to report.
    // The capture has been open since before the menu loaded.
    EXPECT_FALSE(log.Contains("Tables/Factions"));
    FactionsManager& factions = FactionsManager::Instance();

    // The stored standing is taken; the stored police friend is reset with the police.
    EXPECT_EQ(factions.GetPlayerRelationsValue(Faction::Mafia), 3);
    EXPECT_EQ(factions.GetPlayerRelationsValue(Faction::Military), 0);
    EXPECT_EQ(factions.GetPlayerRelationsValue(Faction::Police), 0);

    // Civilians, the military and the police themselves are the people the police protect.
    struct Case {
        Faction victim;
        bool crime;
    };
    // The drops add up over the loop: the first three victims take the police from 0 to -0.5, -1
    // and -1.5, and the last three leave it there. That is why each pass reads the standings again
    // before it attacks.
    for (const Case c : {Case{Faction::Civilian, true}, Case{Faction::Military, true}, Case{Faction::Police, true},
                         Case{Faction::Gang, false}, Case{Faction::Mafia, false}, Case{Faction::Toilet, false}}) {
        auto& victim = engine::GameObject::Create("Victim").AddComponent<game::player::HitEntity>();
        victim.Faction = c.victim;
        const float police = factions.GetPlayerRelationsValue(Faction::Police);
        const float civilians = factions.GetPlayerRelationsValue(Faction::Civilian);
        const float military = factions.GetPlayerRelationsValue(Faction::Military);
        const float gang = factions.GetPlayerRelationsValue(Faction::Gang);
        factions.PlayerAttackHuman(&victim);
        const float step = c.crime ? -0.5f : 0;
        // Police, civilians and military move together whichever of them is struck, while the
        // gang's standing stays put even when the victim is a gang member.
        EXPECT_FLOAT_EQ(factions.GetPlayerRelationsValue(Faction::Police), police + step) << static_cast<int>(c.victim);
        EXPECT_FLOAT_EQ(factions.GetPlayerRelationsValue(Faction::Civilian), civilians + step)
            << static_cast<int>(c.victim);
        EXPECT_FLOAT_EQ(factions.GetPlayerRelationsValue(Faction::Military), military + step)
            << static_cast<int>(c.victim);
        EXPECT_FLOAT_EQ(factions.GetPlayerRelationsValue(Faction::Gang), gang) << static_cast<int>(c.victim);
    }
    EXPECT_EQ(factions.GetRelations(Faction::Gang, Faction::Police), game::city::Relations::Hostile);
    EXPECT_EQ(factions.GetRelations(Faction::Toilet, Faction::Player), game::city::Relations::Hostile);
}

}  // namespace
}  // namespace content
