#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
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

using game::items_shop::WeaponNameList;

// What the test sees of the hero's guns while the story plays: the shots of each (a drop of the
// gun's cartridge while it is in hand), and whether the stamina-fed reserve read the hero's
// stamina while the blaster was in hand.
struct GunLog {
    std::map<WeaponNameList, int> shots;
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
        if (gun == nullptr) {
            held_ = nullptr;
            return;
        }
        const int loaded = gun->AmmoInCartridgeCount();
        if (gun == held_ && loaded < loaded_) log->shots[gun->WeaponNameInList] += loaded_ - loaded;
        held_ = gun;
        loaded_ = loaded;
        if (gun->AmmoType != game::combat::AmmoTypes::Battery) return;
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

private:
    const game::combat::RangedWeapon* held_ = nullptr;
    int loaded_ = 0;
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
    EXPECT_GE(log.shots[WeaponNameList::Blaster], 2);
    EXPECT_EQ(log.shots[WeaponNameList::RPG], 1);
    EXPECT_GE(log.shots[WeaponNameList::Minigun], 10);
    EXPECT_TRUE(log.batteryReadStamina);
    EXPECT_FALSE(log.batteryWrong);
    // The homing rocket, steered after the first dummy, and the minigun's spray put both down.
    EXPECT_EQ(run.summary["combat"]["dummies"]["down"], 2);
    EXPECT_EQ(run.summary["log"]["errors"], 0);
    EXPECT_EQ(run.summary["log"]["warnings"], 0);
}

}  // namespace
