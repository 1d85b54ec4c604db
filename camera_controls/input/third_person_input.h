#pragma once

#include "camera_controls/input/game_input.h"

namespace game::camera_controls {

// The third-person preset: sticks and buttons of the on-screen controls into the slots.
class ThirdPersonInput : public GameInput {
public:
    static constexpr const char* ResetName = "Reset";
    static constexpr const char* HorizontalRName = "Horizontal_R";
    static constexpr const char* VerticalRName = "Vertical_R";
    static constexpr const char* HorizontalName = "Horizontal";
    static constexpr const char* VerticalName = "Vertical";
    static constexpr const char* AimName = "Aim";
    static constexpr const char* FireName = "Fire";
    static constexpr const char* CrouchName = "Crouch";
    static constexpr const char* WalkName = "Walk";
    static constexpr const char* JumpName = "Jump";
    static constexpr const char* SprintName = "Sprint";
    static constexpr const char* JabName = "Jab";
    static constexpr const char* CrossName = "Cross";
    static constexpr const char* ShootRopeName = "ShootRope";
    static constexpr const char* FlyName = "Fly";
    static constexpr const char* ActionName = "Action";

    explicit ThirdPersonInput(engine::GameObject& owner) : GameInput(owner) {}

    camera_controls::InputPreset PresetType() const override { return camera_controls::InputPreset::ThirdPerson; }
    // Move through the pad filter, Rotate as read, then the held state of every button.
    void UpdateInput(InputArray& inputs) override;
};

}  // namespace game::camera_controls
