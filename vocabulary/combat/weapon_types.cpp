/*
 * Maps an ammunition type to a constant string that the caller must not free.
 */
#include "vocabulary/combat/weapon_types.h"

namespace game::combat {

const char* AmmoTypeName(AmmoTypes type) {
    // Without a default label, compilers can warn when a new member has no case.
    switch (type) {
        case AmmoTypes::mm9:
            return "mm9";
        case AmmoTypes::Magnum357:
            return "Magnum357";
        case AmmoTypes::NATO556mm:
            return "NATO556mm";
        case AmmoTypes::mm762:
            return "mm762";
        case AmmoTypes::cal12:
            return "cal12";
        case AmmoTypes::Rocket:
            return "Rocket";
        case AmmoTypes::HomingRocket:
            return "HomingRocket";
        case AmmoTypes::Grenade:
            return "Grenade";
        case AmmoTypes::Battery:
            return "Battery";
        case AmmoTypes::HVBattery:
            return "HVBattery";
        case AmmoTypes::LaserEyes:
            return "LaserEyes";
        case AmmoTypes::None:
            break;
    }
    // Reached by None and by values outside the enum, such as 42, so callers cannot tell the two
    // apart.
    return "None";
}

}  // namespace game::combat
