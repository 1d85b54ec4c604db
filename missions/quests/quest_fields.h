#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/types.h"
#include "items_shop/items/weapon_name_list.h"
#include "missions/quests/qwest_pickup_type.h"
#include "vocabulary/city/faction.h"
#include "vocabulary/vehicles/vehicle_list.h"
#include "vocabulary/vehicles/vehicle_type.h"

namespace game::missions {

class BaseTask;

// Walks the stored fields of a task record by their stored names, in stored order; the quest
// text reads and writes tasks through it.
class QwestFieldVisitor {
public:
    virtual ~QwestFieldVisitor() = default;

    virtual void Field(std::string_view name, std::string& value) = 0;
    virtual void Field(std::string_view name, int32_t& value) = 0;
    virtual void Field(std::string_view name, float& value) = 0;
    virtual void Field(std::string_view name, bool& value) = 0;
    virtual void Field(std::string_view name, engine::Vector3& value) = 0;
    virtual void Field(std::string_view name, engine::Quaternion& value) = 0;
    virtual void Field(std::string_view name, city::Faction& value) = 0;
    virtual void Field(std::string_view name, vehicles::VehicleList& value) = 0;
    virtual void Field(std::string_view name, vehicles::VehicleType& value) = 0;
    virtual void Field(std::string_view name, items_shop::WeaponNameList& value) = 0;
    virtual void Field(std::string_view name, QwestPickupType& value) = 0;
    // A link to another task of the quest (not owned); null for none.
    virtual void Field(std::string_view name, BaseTask*& value) = 0;
};

}  // namespace game::missions
