/*
 * Copies the on-screen controls, read by name through Controls, into the input slots on each
 * UpdateInput call. Move passes through the pad filter, while Rotate and the buttons go straight
 * in.
 */
#include "camera_controls/input/third_person_input.h"

#include <utility>

#include "camera_controls/input/controls.h"

namespace game::camera_controls {

void ThirdPersonInput::UpdateInput(InputArray& inputs) {
    // The sample is added before the value is read, so Move can take in this call's stick
    // position.
    padFilter.AddSample({Controls::GetAxis(HorizontalName), Controls::GetAxis(VerticalName)});
    SetInput(inputs, InputType::Move, padFilter.GetValue());
    SetInput(inputs, InputType::Rotate,
             engine::Vector2{Controls::GetAxis(HorizontalRName), Controls::GetAxis(VerticalRName)});

    // Slots carry the held state; readers that need an edge keep the previous state or ask Controls.
    static constexpr std::pair<const char*, InputType> kButtons[] = {
        {ResetName, InputType::Reset},         {AimName, InputType::Aim},      {FireName, InputType::Fire},
        {CrouchName, InputType::Crouch},       {WalkName, InputType::Walk},    {JumpName, InputType::Jump},
        {SprintName, InputType::Sprint},       {JabName, InputType::MeleeArm}, {CrossName, InputType::MeleeFoot},
        {ShootRopeName, InputType::ShootRope}, {FlyName, InputType::Fly},      {ActionName, InputType::Action},
    };
    // A row in the table is enough to copy another button; control and slot names may differ, as
    // "Jab" fills MeleeArm.
    for (const auto& [name, type] : kButtons) SetInput(inputs, type, Controls::GetButton(name));
}

}  // namespace game::camera_controls
