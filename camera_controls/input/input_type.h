#pragma once

#include <cstdint>

namespace game::camera_controls {

// The fixed vocabulary of inputs; the value is the slot index.
enum class InputType : int32_t {
    Pan = 0,
    Zoom = 1,
    Rotate = 2,
    Move = 3,
    Reset = 4,
    Aim = 5,
    Fire = 6,
    Crouch = 7,
    Walk = 8,
    Sprint = 9,
    Jump = 10,
    Die = 11,
    WaypointPos = 12,
    ShootRope = 13,
    MeleeArm = 14,
    MeleeFoot = 15,
    Fly = 16,
    Action = 17,
    InputLast = 18,
};

// One slot per member, InputLast included.
inline constexpr int kInputSlotCount = static_cast<int>(InputType::InputLast) + 1;

// Groups of slots that can be made deaf together.
enum class InputGroup : int32_t { CameraMove = 0, Character = 1, All = 2, None = 3 };

enum class InputPreset : int32_t { ThirdPerson = 0, Custom = 1 };

}  // namespace game::camera_controls
