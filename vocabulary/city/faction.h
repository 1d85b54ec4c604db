/*
 * Defines the factions and their possible attitudes, with the name tables that the engine's enum
 * naming reads.
 */
#pragma once

#include <utility>

#include "engine/json/enum_names.h"

namespace game::city {

// Who an entity belongs to.
enum class Faction {
    // Zero is the neutral start here, but not in Relations: a zero-initialized Faction is
    // NoneFaction, a zero-initialized Relations is Friendly.
    NoneFaction = 0,
    Player = 1,
    Civilian = 2,
    Gang = 3,
    Police = 4,
    Military = 5,
    Rednecks = 6,
    Mafia = 7,
    Yakuza = 8,
    Transformer = 9,
    BossMafia = 10,
    Toilet = 11,
};

// How one faction regards another.
enum class Relations { Friendly = 0, Neutral = 1, Hostile = 2 };

}  // namespace game::city

// Stands outside game::city because an engine template cannot be specialized from within an
// unrelated namespace.
template <>
struct engine::EnumNames<game::city::Faction> {
    static constexpr const char* kTypeName = "Game.Character.Faction";
    using F = game::city::Faction;
    // The enum and this table are kept in step by hand, so a new member needs a pair here too.
    static constexpr std::pair<F, const char*> kNames[] = {
        {F::NoneFaction, "NoneFaction"}, {F::Player, "Player"},
        {F::Civilian, "Civilian"},       {F::Gang, "Gang"},
        {F::Police, "Police"},           {F::Military, "Military"},
        {F::Rednecks, "Rednecks"},       {F::Mafia, "Mafia"},
        {F::Yakuza, "Yakuza"},           {F::Transformer, "Transformer"},
        {F::BossMafia, "BossMafia"},     {F::Toilet, "Toilet"},
    };
};

template <>
struct engine::EnumNames<game::city::Relations> {
    using R = game::city::Relations;
    static constexpr std::pair<R, const char*> kNames[] = {
        {R::Friendly, "Friendly"},
        {R::Neutral, "Neutral"},
        {R::Hostile, "Hostile"},
    };
};
