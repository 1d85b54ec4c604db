#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>

#include "app/session.h"
#include "app/story.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "player/progress/player_info_manager.h"
#include "tests/support/temp_path.h"

namespace {

// The program's default session, run as brannic runs it. The test gives the wallet 500 money
// when the city first opens: less than its save step, so only the story's application pause
// stores it.
app::SessionResult PlayDefaultStory(const std::string& picture = {}) {
    auto story = app::LoadStory(app::DefaultStoryPath(), 1.0 / 60.0);
    EXPECT_TRUE(story);
    app::SessionOptions options;
    options.picture = picture;
    options.pictureSize = 256;
    options.onSceneLoaded = [cities = 0](engine::World&, const std::string& scene) mutable {
        if (scene == "Game" && cities++ == 0) game::player::PlayerInfoManager::SetMoney(500);
    };
    return app::RunSession(options, story ? *story : app::Story{});
}

// Played once here: that the story plays the same every time is held in the release build, where
// scripts/test plays it twice side by side and compares the runs frame by frame.
TEST(Scenario, TheDefaultStoryPlaysWhatIsBuilt) {
    const std::filesystem::path picture = tests::UniqueTempPath("brannic_default_story").replace_extension(".png");
    std::filesystem::remove(picture);
    const app::SessionResult first = PlayDefaultStory(picture.string());
    const engine::Json& s = first.summary;

    // The main menu came up when the splash ended, with the daily reward popup; free play opened
    // the hero shop, whose play button went into the city. The main menu came up again each of
    // the three times the hero left a city, and free play went into the city twice more.
    const engine::Json& frontEnd = s["frontEnd"];
    EXPECT_EQ(frontEnd["screens"], (engine::Json{{"MainMenuScreen", 4}, {"ShopScreen", 3}}));
    EXPECT_EQ(frontEnd["popups"], (engine::Json{{"DailyRewardPopup", 1}}));
    EXPECT_EQ(frontEnd["menuTaps"], (engine::Json{{"FreeModeButton", 3}, {"ShopPlayButton", 3}}));

    // Back to the menu from the pause panel, and into the city again for an extra mission; back
    // by the win popup, into the city in free play, back by the pause panel and in once more,
    // where the hero walks into the mini-game's entrance and comes home to the city.
    EXPECT_EQ(s["scenes"]["loaded"], (engine::Json{"PerformanceDetecting", "Menu", "Game", "BossArenaRoof", "Menu",
                                                   "Game", "Menu", "Game", "Menu", "Game", "VuvuzoRazuder", "Game"}));
    EXPECT_EQ(s["scenes"]["active"], "Game");
    EXPECT_LT(s["frames"].get<int>(), 820 * 60);  // the story quit before the time ran out

    // In the mini-game the story bought the damage upgrade (one of the two the popup drew) for
    // 100 gems, cleared level 1 with the gun (its win paid the raised level x 5), took level 2
    // from the win popup (10 more) and went home by the screen's button.
    const engine::Json& miniGame = s["miniGame"];
    EXPECT_EQ(miniGame["visits"], 1);
    EXPECT_EQ(miniGame["won"], 1);
    EXPECT_EQ(miniGame["lost"], 0);
    EXPECT_EQ(miniGame["gemsSpent"], 100);
    EXPECT_EQ(miniGame["gemsPaid"], 20);
    EXPECT_GE(miniGame["kills"].get<int>(), 7);
    EXPECT_GE(miniGame["shots"].get<int>(), miniGame["kills"].get<int>());

    // The scripted stick moved the input slots, and the buttons held theirs.
    EXPECT_GT(s["input"]["moveFrames"].get<int>(), 60);
    // A full stick gives 1; the walk to the bicycle drags it further on a slant.
    EXPECT_GE(s["input"]["moveMax"].get<double>(), 1.0 - 1e-3);
    EXPECT_GT(s["input"]["lookFrames"].get<int>(), 0);
    for (const char* button : {"Sprint", "Jump", "Crouch", "Aim", "Fire", "ShootRope"})
        EXPECT_GT(s["input"]["heldFrames"][button].get<int>(), 0) << button;

    // The hero walked up the street from its start, sprinted and jumped, then went on with its
    // moves (the jumps by the car and onto the wall count) and swam in the sea at the city's
    // north edge, where it stayed until it drowned.
    EXPECT_GT(s["hero"]["distanceOnFoot"].get<double>(), 60);
    EXPECT_EQ(s["hero"]["jumps"], 4);
    EXPECT_GT(s["hero"]["secondsSwimming"].get<double>(), 3);
    // The record is the last death's: in the invasion the boss's strike kills the hero at once.
    // Both times it declined the second chance and then the rewarded ad that would have waived
    // the cost: after drowning it came back at the port nearest the quay and paid the hospital's
    // cost, the 500 of the wallet, stored at once as spending is; struck down south of the port
    // it came back at the hospital and paid 500 again.
    const engine::Json& death = s["death"];
    EXPECT_EQ(death["deaths"], 2);
    EXPECT_EQ(death["killedBy"], "Instant");
    EXPECT_EQ(death["resurrections"], 2);
    EXPECT_EQ(death["point"], "HospitalRessurectPoint");
    EXPECT_EQ(death["cost"], 500);
    EXPECT_EQ(death["paid"], 500);

    // The stored upgrade point went on a raise of the upgrade screen (the level the kills by the
    // police street brought gave the one left); the weapon choice panel
    // opened five times, the fifth asking for the "choose_weapon" interstitial, and the pistol's
    // slot was picked from it. Declining each resurrection's ad asked for the "helpfull" one.
    EXPECT_EQ(s["upgrades"]["points"], 1);
    EXPECT_EQ(s["upgrades"]["levels"], (engine::Json{{"Stamina", 1}}));
    // The sixth opening is in the extra mission's city, where the pistol is taken again; the last
    // city starts the hero with its fists.
    EXPECT_EQ(s["weaponChoice"]["openings"], 6);
    EXPECT_EQ(s["weaponChoice"]["open"], false);
    EXPECT_EQ(s["weaponChoice"]["slotInHand"], 0);
    // The quest asks for the "qwest" one as it starts and at each of its two tasks, the car
    // quest found on the way to the mission as it starts. Leaving for the menu asks for the
    // "exit_game" one, each of the three times. Each way into the city from the menu asks for the
    // "start_game" one. The mini-game's win popup asks for the "Next" one as it takes the next level.
    EXPECT_EQ(
        s["ads"]["interstitials"],
        (engine::Json{
            {"Next", 1}, {"choose_weapon", 1}, {"exit_game", 3}, {"helpfull", 2}, {"qwest", 4}, {"start_game", 4}}));

    // The first quest waits on the way to the dummies: walking in starts it, the point beyond
    // is its first task, the two dummies put down its second; it pays with the VIP bonus. The
    // car quest the hero walks into later is still running when he leaves for the menu, so it
    // counts as failed.
    const engine::Json& quests = s["quests"];
    EXPECT_GT(quests["waiting"].get<int>(), 1);
    EXPECT_EQ(quests["started"], (engine::Json{"Welcome", "SpontaneousCar"}));
    EXPECT_EQ(quests["completed"], (engine::Json{"Welcome"}));
    EXPECT_EQ(quests["tasksDone"], 2);
    EXPECT_EQ(quests["failed"], 1);
    EXPECT_EQ(quests["moneyPaid"], 750);
    EXPECT_GT(quests["experiencePaid"].get<int>(), 100);

    // The camera followed the hero from behind, turned with the look pad and back, and took
    // the preset of each move state; the stick moved the hero along the camera's view.
    const engine::Json& camera = s["camera"];
    // The wall climb, the flight and the death change the camera's mode; it ends behind the hero
    // at the port.
    EXPECT_EQ(camera["mode"], "ThirdPerson");
    EXPECT_GT(camera["modeChanges"].get<int>(), 0);
    EXPECT_GE(camera["maxTurnFromHero"].get<double>(), 45);
    EXPECT_GT(camera["presetChanges"].get<int>(), 3);
    EXPECT_GT(camera["presetsEntered"]["Sprint"].get<int>(), 0);
    EXPECT_GT(camera["presetsEntered"]["Crouch"].get<int>(), 0);
    // Holding the fire control blends the camera to the aim preset, over the shoulder with the
    // pistol and close with the fists; every shot kicks it and every punch gives a light shake.
    EXPECT_GT(camera["presetsEntered"]["Aim"].get<int>(), 0);
    EXPECT_GT(camera["presetsEntered"]["MeleeAim"].get<int>(), 0);
    EXPECT_GT(camera["effectsPlayed"]["FireKick"].get<int>(), 4);
    EXPECT_GE(camera["effectsPlayed"]["SkillShake"].get<int>(), 3);
    // The last city starts the camera behind the hero, looking north up its street.
    EXPECT_LT(camera["position"][2].get<double>(), s["hero"]["position"][2].get<double>());
    EXPECT_GT(camera["forward"][2].get<double>(), 0.2);

    // The application pause stored the wallet's keys with their values (the story pauses the
    // application before it opens the pause panel, which saves the wallet too); the quest paid
    // 750 and the first resurrection spent 500 of the 1250 later; the mission's boss paid 2000 and
    // 10 gems, and the second resurrection took 500. The extra mission's win popup paid 500 and
    // a gem as the hero went home by it, and the free-money offer's rewarded ad 300.
    EXPECT_EQ(s["wallet"]["money"], 3050);
    // The story's profile holds 300 gems for the mini-game, which took 100 and paid 20.
    EXPECT_EQ(s["wallet"]["gems"], 231);
    EXPECT_EQ(s["wallet"]["pauses"], 1);
    EXPECT_EQ(s["wallet"]["storedAtPause"], 1);
    // Spending and rewards are stored as they happen, the level with them.
    EXPECT_EQ(s["wallet"]["stored"]["MoneyPlayerInfo"], 3050);
    EXPECT_EQ(s["wallet"]["stored"]["LvLPlayerInfo"], 2);
    EXPECT_EQ(s["wallet"]["level"], 2);

    // Props and pickup points stand in the sectors around the viewer; those farther away are
    // stashed. The 3 x 3 block around the viewer is active, and when the camera's jump to the
    // port counted as fast, the block ahead of it too until the viewer next changes sector.
    const int activeSectors = s["city"]["activeSectors"];
    EXPECT_TRUE(activeSectors == 9 || activeSectors == 14) << activeSectors;
    const int propsActive = s["city"]["props"]["active"];
    EXPECT_GT(propsActive, 0);
    EXPECT_LT(propsActive, s["city"]["props"]["placed"].get<int>());
    EXPECT_GT(s["city"]["pickupPoints"]["active"].get<int>(), 0);
    EXPECT_GT(s["city"]["pickupsOut"].get<int>(), 0);

    // The device measurement's two events and the rope button's were logged; no analytics
    // service was there to take them.
    EXPECT_GE(s["analytics"]["logged"].get<int>(), 3);
    EXPECT_EQ(s["analytics"]["sent"], 0);

    // Before the swim the hero switched auto-aim on, took the pistol, shot the first dummy down
    // (four shots, four hits), reloaded, took its fists and punched the second one down.
    // Later it shoots its way through the gang's corner.
    EXPECT_GT(s["combat"]["shots"].get<int>(), 4);
    // Every one of them the pistol's.
    EXPECT_EQ(s["combat"]["shotsByWeapon"], (engine::Json{{"Glock", s["combat"]["shots"]}}));
    EXPECT_EQ(s["combat"]["hits"]["bullet"], 4);
    EXPECT_GT(s["combat"]["reloads"].get<int>(), 1);
    EXPECT_EQ(s["combat"]["hits"]["melee"], 3);
    // Each later city stands its own two again, left alone.
    EXPECT_EQ(s["combat"]["dummies"]["placed"], 10);
    EXPECT_EQ(s["combat"]["dummies"]["down"], 2);
    // The two dummies, the gang members it put down (one of them falls to a blast by the police
    // street), the mission's boss and the enemies; in the extra mission's city the pistol's
    // auto-aim also finds people passing by.
    EXPECT_GE(s["kills"]["byPlayer"].get<int>(),
              2 + s["fights"]["gangDown"].get<int>() + s["enemies"]["kills"].get<int>());

    // Before the run to the sea the hero, Weaver with the story's stored abilities, kicked the
    // litter bin by the second dummy loose and used its five skills: two free, the third
    // through a rewarded ad, whose free window carried the last two.
    const engine::Json& heroes = s["heroes"];
    EXPECT_EQ(heroes["loaded"], "HeroWeaver");
    EXPECT_EQ(heroes["abilities"]["active"], (engine::Json{"AbilitySuperFlight", "AbilityRope", "AbilitySuperKick"}));
    EXPECT_EQ(heroes["abilities"]["passive"][0], "AbilityWallClimb");
    EXPECT_EQ(heroes["kicks"], 1);
    EXPECT_EQ(heroes["kicked"], (engine::Json{"StreetBin"}));
    EXPECT_EQ(heroes["propsKickedLoose"], 1);
    // The second skill once more on the roof, against the mission's boss.
    EXPECT_EQ(heroes["skillsStarted"], 6);
    for (const char* skill :
         {"WeaverSkillOne", "WeaverSkillTwo", "WeaverSkillThree", "WeaverSkillFour", "WeaverSkillFive"})
        EXPECT_EQ(heroes["skills"].value(skill, 0), std::string(skill) == "WeaverSkillTwo" ? 2 : 1) << skill;
    // The extra mission's city gives its two free uses again.
    EXPECT_EQ(heroes["freeSkillsLeft"], 2);
    // A new player gets interstitials from the first launch: two of the quests' requests, both
    // "helpfull" ones and each of the three ways out to the menu show one (the others fall to the
    // request count or the minimum interval; each way into the city comes before one has loaded).
    // Once an interstitial is ready the free skills' window closes, so the second skill on the roof
    // plays after a rewarded ad, as the third in the city does; the story's later steps wait out
    // its pause. The free money is taken from the HUD's button by its rewarded ad, and the
    // mini-game's win popup shows one as the next level is taken.
    EXPECT_EQ(s["ads"]["shown"], 11);
    EXPECT_EQ(s["ads"]["rewarded"], 3);
    const engine::Json& placements = s["ads"]["placements"];
    for (const auto& [placement, shown] : std::initializer_list<std::pair<const char*, int>>{{"full:Next", 1},
                                                                                             {"full:qwest", 2},
                                                                                             {"full:helpfull", 2},
                                                                                             {"full:exit_game", 3},
                                                                                             {"full:start_game", 0},
                                                                                             {"full:choose_weapon", 0},
                                                                                             {"gift:helpfull", 1},
                                                                                             {"gift:use_Skill2", 1},
                                                                                             {"gift:use_Skill3", 1}})
        EXPECT_EQ(placements[placement]["shown"], shown) << placement;

    // Pedestrians walked the sidewalks of the hero's street all along and the traffic brought
    // more; the hero pulled the parked car's driver out of his seat to get in (he joins the
    // pedestrians).
    const engine::Json& people = s["people"];
    EXPECT_GT(people["pedestrians"].get<int>(), 6);
    EXPECT_GT(people["metresWalked"].get<double>(), 100);
    EXPECT_EQ(people["driversSeated"], 1);
    EXPECT_EQ(people["driversPulledOut"], 1);
    // The guard behind the start goes for whoever comes near; the pulled-out driver runs.
    EXPECT_GE(people["alarmed"].get<int>(), 2);
    EXPECT_GE(people["fought"].get<int>(), 1);
    EXPECT_GE(people["fled"].get<int>(), 1);

    // The traffic kept the streets around the camera at the quality limits (10 cars, 8
    // pedestrians), one car and one pedestrian per half second at most, and took cars back as they
    // left the live sectors out of sight; cars stopped for what was ahead (red lights, cars, the
    // hero). The lights of the 25 inner crossings cycled all along. Police cars joined while
    // the hero was wanted.
    const engine::Json& traffic = s["traffic"];
    EXPECT_GT(traffic["cars"].get<int>(), 20);
    EXPECT_EQ(traffic["mostAtOnce"], 10);
    EXPECT_GT(traffic["returned"].get<int>(), 10);
    EXPECT_GT(traffic["metresDriven"].get<double>(), 1000);
    EXPECT_GT(traffic["stops"].get<int>(), 10);
    EXPECT_GT(traffic["pedestriansSpawned"].get<int>(), 0);
    EXPECT_GE(traffic["police"].get<int>(), 1);
    EXPECT_EQ(traffic["lights"], 50);
    EXPECT_GT(traffic["lightChanges"].get<int>(), 500);
    // The lamp posts' lamps are drawn only while the camera sees them.
    EXPECT_EQ(s["city"]["lods"]["placed"], 30);
    EXPECT_GT(s["city"]["lods"]["drawnOnAverage"].get<double>(), 0);
    EXPECT_LT(s["city"]["lods"]["drawnOnAverage"].get<double>(), 10);

    // Then the hero's moves: into the parked car by the get-in button, full throttle east down
    // the street up through all six gears, the brakes, and into the road block two crossings on,
    // which leaves the car smoking; out by the get-out button; a jump and a rope shot; up the
    // wall of the block beside the street to its roof 12 m up; a flight north from the roof out
    // over the quay, and a glide down into the sea.
    const engine::Json& moves = s["moves"];
    // The car, the bicycle, the motorcycle, the helicopter and the tank.
    EXPECT_EQ(moves["vehicle"]["entries"], 5);
    EXPECT_EQ(moves["vehicle"]["exits"], 5);
    EXPECT_GT(moves["vehicle"]["seconds"].get<double>(), 8);
    EXPECT_GT(moves["vehicle"]["metresDriven"].get<double>(), 130);
    EXPECT_EQ(moves["vehicle"]["highestGear"], 6);
    // The vehicle records are the last vehicle's: the tank, left whole.
    EXPECT_GE(moves["vehicle"]["carHits"].get<int>(), 1);
    EXPECT_EQ(moves["vehicle"]["carHealthMax"].get<double>(), 1500);
    EXPECT_EQ(moves["vehicle"]["carSmoke"], "None");
    EXPECT_EQ(moves["ropeShots"], 1);
    EXPECT_GE(moves["wallClimbs"].get<int>(), 1);
    EXPECT_GT(moves["highestClimb"].get<double>(), 11);
    EXPECT_EQ(moves["flights"], 3);  // off the roof, to the mission, to the invasion's street
    EXPECT_GT(moves["secondsFlying"].get<double>(), 5);
    EXPECT_EQ(moves["glides"], 1);
    EXPECT_GT(moves["secondsGliding"].get<double>(), 0);

    // By the port the hero rode the bicycle and the motorcycle, fought the gang's corner (shots and
    // punches on both sides) and flew the helicopter, firing its machine gun and rockets.
    EXPECT_GT(s["twoWheelers"]["bicycleMetres"].get<double>(), 10);
    EXPECT_GT(s["twoWheelers"]["motorcycleMetres"].get<double>(), 3);
    const engine::Json& fights = s["fights"];
    EXPECT_GT(fights["shotsTaken"].get<int>(), 0);
    EXPECT_GT(fights["blowsTaken"].get<int>(), 0);
    EXPECT_GE(fights["gangDown"].get<int>(), 3);
    const engine::Json& aircraft = s["aircraft"];
    EXPECT_GT(aircraft["secondsFlown"].get<double>(), 20);
    EXPECT_GT(aircraft["highest"].get<double>(), 20);
    EXPECT_GT(aircraft["gunShots"].get<int>(), 0);
    EXPECT_GT(aircraft["rockets"].get<int>(), 0);

    // Flown back east, the hero took the roof mission, shot its boss down (with the second skill)
    // and came back to the city with the reward; then he drove the tank by the port and fired its
    // cannon.
    const engine::Json& missions = s["missions"];
    EXPECT_EQ(missions["offered"], 1);
    EXPECT_EQ(missions["accepted"], engine::Json::array({"Roof Brute"}));
    EXPECT_EQ(missions["bossesKilled"], 1);
    EXPECT_EQ(missions["defeated"], 0);
    EXPECT_GT(missions["gemsPaid"].get<int>() + missions["moneyPaid"].get<int>(), 0);
    EXPECT_EQ(missions["backInCity"], 1);
    EXPECT_EQ(missions["completeCount"]["mission_roof_boss"], 1);
    EXPECT_EQ(s["bosses"]["died"], 1);
    const engine::Json& tank = s["accessories"];
    EXPECT_GT(tank["tankMetres"].get<double>(), 3);
    EXPECT_GE(tank["shells"].get<int>(), 1);
    // Before that, after the gang's corner, he walked on to the street the police come up and
    // shot it out there (a car blew up among the gang); wanted, he waited, and a police car
    // chased him, stopped by him and let its officer out.
    EXPECT_GE(fights["mostStars"].get<int>(), 1);
    EXPECT_GE(fights["policeChases"].get<int>(), 1);
    EXPECT_GE(fights["policeStops"].get<int>(), 1);
    EXPECT_GE(fights["officersOut"].get<int>(), 1);
    // Then he flies south of the port, starts the invasion from its button and calls an ally: for
    // over two minutes enemies come out around the edge of the live sectors (at most 15 at once),
    // the allies' banner shows and the ally joins him; he walks to a patrol, which comes for him,
    // and shoots one down. Towards the end a boss comes out within 50 m (points farther from the
    // hero are refused first), comes for him, takes his fire and strikes him down; the death
    // clears the streets of enemies, the boss with them.
    const engine::Json& invasion = s["invasion"];
    EXPECT_EQ(invasion["state"], "invasion");
    EXPECT_GE(invasion["seconds"].get<double>(), 120);
    EXPECT_GE(invasion["level"].get<int>(), 4);
    EXPECT_GT(invasion["enemies"].get<int>(), 15);
    EXPECT_LE(invasion["mostEnemiesAtOnce"].get<int>(), 15);
    EXPECT_EQ(invasion["allies"], 1);
    EXPECT_EQ(invasion["bosses"], 1);
    EXPECT_EQ(invasion["bossesAlive"], 0);
    EXPECT_LT(invasion["bossLowestHealth"].get<double>(), 1);
    EXPECT_GE(s["enemies"]["invasionKills"].get<int>(), 1);
    // Last he leaves for the menu from the pause panel and plays the first extra mission from the
    // level map: a survival level by the port, whose enemies hunt him from their first step while
    // its three allies come out; he turns round, walks to meet them, shoots one down and lasts the
    // time to the win popup, which unlocks the next level. Free play afterwards chose no level.
    const engine::Json& extra = s["extra"];
    EXPECT_EQ(extra["selected"], -1);
    EXPECT_EQ(extra["mission"], "None");
    EXPECT_EQ(extra["wins"], 1);
    EXPECT_EQ(extra["losses"], 0);
    EXPECT_EQ(extra["unlocked"], 1);
    EXPECT_EQ(extra["log"]["mode"], "free play");
    EXPECT_GT(invasion["missionEnemies"].get<int>(), 0);
    EXPECT_EQ(invasion["missionAllies"], 3);
    EXPECT_GT(s["enemies"]["kills"].get<int>(), s["enemies"]["invasionKills"].get<int>());
    EXPECT_GT(s["enemies"]["mostHunting"].get<int>(), 0);
    EXPECT_GE(s["enemies"]["banners"].get<int>(), 2);

    // Home from the win popup, the main menu came up again; in free play the hero paused and
    // resumed, set a waypoint on the full map and cleared it with a second tap, took the free
    // money by its rewarded ad, and left by the pause panel's home button, and the main menu came
    // up once more. The three gang members put down one after another were a combo of three; the
    // guide line led towards the waiting quests all along.
    const engine::Json& hud = s["interface"];
    EXPECT_EQ(hud["exitsToMenu"], 3);
    EXPECT_EQ(hud["mainMenuShownAfterCity"], 3);
    EXPECT_EQ(hud["resumes"], 3);
    EXPECT_EQ(hud["waypointsSet"], 1);
    EXPECT_EQ(hud["waypointsCleared"], 1);
    EXPECT_EQ(hud["helpsGiven"], 1);
    EXPECT_GE(hud["bestCombo"].get<int>(), 3);
    EXPECT_GT(hud["guideLineFrames"].get<int>(), 0);
    EXPECT_GT(hud["logLines"].get<int>(), 0);

    EXPECT_EQ(s["log"]["errors"], 0);
    // The story's profile holds the loadout a first start would lack.
    EXPECT_EQ(s["log"]["warnings"], 0);
    EXPECT_TRUE(first.pictureWritten);
    EXPECT_GT(std::filesystem::file_size(picture), 100u);
    std::filesystem::remove(picture);
}

}  // namespace
