/*
 * Numbers the kinds of quest items and gives each its text for the engine's enumeration names. The
 * enumeration and its name table stand together, so whoever includes the type also gets the names.
 */
#pragma once

#include <utility>

#include "engine/json/enum_names.h"

namespace game::missions {

// The kinds of quest items; the message log shows the member's name when one is picked up.
enum class QwestPickupType {
    // The numbers are written out, so adding or moving a member does not shift the others.
    Phone = 0,
    Drug = 1,
    Alcohol = 2,
    Ball = 3,
    Book = 4,
    CameraItem = 5,
    Case = 6,
    Cigars = 7,
    CrossItem = 8,
    DocumentsFolder = 9,
    Dynamics = 10,
    FlashCard = 11,
    Hamster = 12,
    KeyCard = 13,
    Nipple = 14,
    Note_book = 15,
    Paper = 16,
};

}  // namespace game::missions

// Written outside game::missions because a template of the engine namespace cannot be specialised
// from inside it.
template <>
struct engine::EnumNames<game::missions::QwestPickupType> {
    static constexpr const char* kTypeName = "Game.GlobalComponent.Qwest.QwestPickupType";
    using Q = game::missions::QwestPickupType;
    // Each of the values 0 to 16 has one row; a new kind needs its row here and in the DorvelEnum
    // table of the quest text.
    static constexpr std::pair<Q, const char*> kNames[] = {
        {Q::Phone, "Phone"},         {Q::Drug, "Drug"},
        {Q::Alcohol, "Alcohol"},     {Q::Ball, "Ball"},
        {Q::Book, "Book"},           {Q::CameraItem, "CameraItem"},
        {Q::Case, "Case"},           {Q::Cigars, "Cigars"},
        {Q::CrossItem, "CrossItem"}, {Q::DocumentsFolder, "DocumentsFolder"},
        {Q::Dynamics, "Dynamics"},   {Q::FlashCard, "FlashCard"},
        {Q::Hamster, "Hamster"},     {Q::KeyCard, "KeyCard"},
        {Q::Nipple, "Nipple"},       {Q::Note_book, "Note_book"},
        {Q::Paper, "Paper"},
    };
};
