#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "app/session.h"
#include "app/story.h"
#include "combat/weapons/ammo_manager.h"
#include "combat/weapons/energy_ammo_container.h"
#include "combat/weapons/ranged_weapon.h"
#include "combat/weapons/weapon_controller.h"
#include "content/content.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"

namespace {

// Whether the stamina-fed reserve read the hero's stamina while the blaster was in hand.
struct GunLog {
    bool batteryReadStamina = false;
    bool batteryWrong = false;
};

class GunWatch : public engine::Behaviour {
public:
    using Behaviour::Behaviour;
    GunLog* log = nullptr;

protected:
    void Update() override {
        game::player::PlayerManager* players = game::player::PlayerManager::Instance();
        game::combat::WeaponController* weapons = players != nullptr ? players->WeaponController.Get() : nullptr;
        auto* gun = dynamic_cast<game::combat::RangedWeapon*>(weapons != nullptr ? weapons->CurrentWeapon() : nullptr);
        if (gun == nullptr || gun->AmmoType != game::combat::AmmoTypes::Battery) return;
        auto* battery = dynamic_cast<game::combat::EnergyAmmoContainer*>(
            game::combat::AmmoManager::Instance()->GetContainer(game::combat::AmmoTypes::Battery));
        const game::player::Player* body = players->Player.Get();
        if (battery == nullptr || body == nullptr) {
            log->batteryWrong = true;
            return;
        }
        if (battery->GetAmmoCount() == static_cast<int>(std::floor(body->stats.stamina.Current))) {
            log->batteryReadStamina = true;
        } else {
            log->batteryWrong = true;
        }
    }
};

// The weapons story: the hero's profile holds the minigun, the blaster and the homing launcher
// with ammunition; with auto-aim on he fires the blaster at the practice dummies, a homing
// rocket that puts the first down, and the minigun, which spins up and sprays the second down.
TEST(Scenario, TheWeaponsStoryFiresTheMinigunTheBlasterAndTheHomingLauncher) {
    const std::string path = (std::filesystem::path(content::DataDirectory()) / "stories" / "weapons.json").string();
    auto story = app::LoadStory(path, 1.0 / 60.0);
    ASSERT_TRUE(story);
    GunLog log;
    app::SessionOptions options;
    options.seconds = 60;
    options.onSceneLoaded = [&log](engine::World&, const std::string& scene) {
        if (scene == "Game") engine::GameObject::Create("GunWatch").AddComponent<GunWatch>().log = &log;
    };
    const app::SessionResult run = app::RunSession(options, *story);
    // The summary counts each gun's shot rays, and the launcher's launches.
    const engine::Json& shots = run.summary["combat"]["shotsByWeapon"];
    EXPECT_GE(shots.value("Blaster", 0), 2);
    EXPECT_EQ(shots.value("RPG", 0), 1);
    EXPECT_GE(shots.value("Minigun", 0), 10);
    EXPECT_TRUE(log.batteryReadStamina);
    EXPECT_FALSE(log.batteryWrong);
    // The homing rocket, steered after the first dummy, and the minigun's spray put both down.
    EXPECT_EQ(run.summary["combat"]["dummies"]["down"], 2);
    EXPECT_EQ(run.summary["log"]["errors"], 0);
    EXPECT_EQ(run.summary["log"]["warnings"], 0);
}

}  // namespace
