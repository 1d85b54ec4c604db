#pragma once

#include <cstdint>

#include "engine/core/event.h"
#include "engine/core/instance.h"

namespace game::combat {
enum class WeaponTypes : int32_t;
}

namespace game::items_shop {

// The kinds of sub-mission progress the game reports.
enum class ESubMission : int32_t {
    KillEnemies = 0,
    KillBosses = 5,
    StealCar = 6,
    Die = 7,
    BuyAmmo = 8,
    UseMuturalSupport = 12,
};

// The sub-missions' progress entry. (So far the report every sub-mission listens to; the
// sub-missions themselves come with the shop.)
class SubMissionsManager {
public:
    // Raised with a kind and an amount; held by the World, not by the class.
    static engine::Event<ESubMission, int>& AddMission() { return engine::Instance<Signals>::Require().AddMission; }
    // Raised with the weapon a kill was made with and an amount.
    static engine::Event<combat::WeaponTypes, int>& AddMissionWithWeapon() {
        return engine::Instance<Signals>::Require().AddMissionWithWeapon;
    }

private:
    struct Signals {
        engine::Event<ESubMission, int> AddMission;
        engine::Event<combat::WeaponTypes, int> AddMissionWithWeapon;
    };
};

}  // namespace game::items_shop
