#pragma once

namespace game::city {

// The side a danger area belongs to (stored values).
enum class FractionType {
    Player = 0,
    Civilian = 1,
    Police = 10,
    Gangster = 20,
    Army = 30,
    Undead = 40,
    Transformer = 50
};

}  // namespace game::city
