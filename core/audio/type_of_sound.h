/*
 * Gives the kinds of point sounds fixed numbers and pairs each with its text name, which the
 * EnumNames specialization hands to the JSON enum code.
 */
#pragma once

#include <utility>

#include "engine/json/enum_names.h"

namespace game::core {

// Kinds of point sounds, shared by every caller.
enum class TypeOfSound {
    // Lies below the 0 to 17 of the real kinds, so it must not be used as an index.
    None = -1,
    Explosion = 0,
    hit = 1,
    CarHit = 2,
    CarHitHuman = 3,
    CarHitCar = 4,
    Klaxon = 5,
    StrongCarHit = 6,
    KickHumen = 7,
    KickCar = 8,
    KickObj = 9,
    NormalLanding = 10,
    HardLanding = 11,
    RopeShoot = 12,
    Mech = 13,
    TransformationMain = 14,
    GetAchievment = 15,
    GetCollectionItem = 16,
    Fail = 17,
};

// Each enumerator has one row here, and a new one needs its own, as nothing ties the two lists
// together. The strings are the text form: changing a spelling such as KickHumen changes which
// text matches.
inline constexpr std::pair<TypeOfSound, const char*> kTypeOfSoundNames[] = {
    {TypeOfSound::None, "None"},
    {TypeOfSound::Explosion, "Explosion"},
    {TypeOfSound::hit, "hit"},
    {TypeOfSound::CarHit, "CarHit"},
    {TypeOfSound::CarHitHuman, "CarHitHuman"},
    {TypeOfSound::CarHitCar, "CarHitCar"},
    {TypeOfSound::Klaxon, "Klaxon"},
    {TypeOfSound::StrongCarHit, "StrongCarHit"},
    {TypeOfSound::KickHumen, "KickHumen"},
    {TypeOfSound::KickCar, "KickCar"},
    {TypeOfSound::KickObj, "KickObj"},
    {TypeOfSound::NormalLanding, "NormalLanding"},
    {TypeOfSound::HardLanding, "HardLanding"},
    {TypeOfSound::RopeShoot, "RopeShoot"},
    {TypeOfSound::Mech, "Mech"},
    {TypeOfSound::TransformationMain, "TransformationMain"},
    {TypeOfSound::GetAchievment, "GetAchievment"},
    {TypeOfSound::GetCollectionItem, "GetCollectionItem"},
    {TypeOfSound::Fail, "Fail"},
};

}  // namespace game::core

// Has to be visible wherever EnumNames is used for this type. The reference keeps the table an
// array, so its length is not lost.
template <>
struct engine::EnumNames<game::core::TypeOfSound> {
    static constexpr const auto& kNames = game::core::kTypeOfSoundNames;
};
