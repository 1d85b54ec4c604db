/*
 * Describes how one item is staged in the shop preview. PreviewVariables combines a model template
 * with one choice from each enum, a camera distance and an offset.
 */
#pragma once

#include <cstdint>

#include "engine/math/types.h"
#include "engine/scenes/prefabs.h"

namespace game::items_shop {

// Where the preview stage puts its camera, its dummy and the item, and the dummy's pose.
enum class PreviewCameraPositions : int32_t {
    // There is no None here: a zeroed value selects Counter, whereas a default PreviewVariables
    // selects Weaponry.
    Counter = 0,
    Wardrobe = 1,
    Weaponry = 2,
    Garage = 3,
    WardrobeHead = 4,
    WardrobeLegs = 5,
    GarageRobot = 6,
    CounterHigh = 7,
    Upgrade = 8,
};
// Convert between these enums by name and not by number: Garage is 3 for the camera and the dummy
// but 2 for the item.
enum class PreviewDummyPositions : int32_t { None = 0, Wardrobe = 1, Weaponry = 2, Garage = 3, Upgrade = 4 };
enum class PreviewItemPositions : int32_t { None = 0, Counter = 1, Garage = 2 };
enum class PreviewAnimType : int32_t {
    // None is -1 in this enum, so a zeroed value means Idle.
    None = -1,
    Idle = 0,
    Rifle = 1,
    Pistol = 2,
    Melee = 3,
    Shotgun = 4,
    Minigun = 5,
    RPG = 6,
    Braslet = 7,
    Body = 8,
    Hands = 9,
    Legs = 10,
    Knife = 11,
    BaseBoll = 12,
    ShowMeThatShit = 13,
    AXE = 14,
    IronFly = 15,
    ShootRope = 16,
    SuperLanding = 17,
    ClimbWalls = 18,
    SuperKick = 19,
};

// How the shop's preview stage shows an item.
struct PreviewVariables {
    engine::Prefab PreviewModel;
    // Left untouched, an item gets the Weaponry camera and dummy, the Idle pose and no item
    // position.
    PreviewCameraPositions CameraPosition = PreviewCameraPositions::Weaponry;
    float AdditionalCameraDistance = 0;
    PreviewDummyPositions DummyPosition = PreviewDummyPositions::Weaponry;
    PreviewItemPositions ItemPosition = PreviewItemPositions::None;
    engine::Vector3 PositionOffset{0, 0, 0};
    PreviewAnimType PreviewAnimation = PreviewAnimType::Idle;
};

}  // namespace game::items_shop
