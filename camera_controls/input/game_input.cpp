/*
 * Gives presets one guarded way to write input slots, with one overload for each value type.
 */
#include "camera_controls/input/game_input.h"

namespace game::camera_controls {

GameInput::GameInput(engine::GameObject& owner) : Behaviour(owner) {}

void GameInput::SetInput(InputArray& inputs, InputType type, bool value) {
    // at() throws std::out_of_range for a type outside the array. Only the field of the written
    // type changes, so a slot must be read with the type it was written with.
    Input& slot = inputs.at(static_cast<size_t>(type));
    if (!slot.Enabled) return;
    slot.boolValue = value;
    slot.Valid = true;
}

void GameInput::SetInput(InputArray& inputs, InputType type, float value) {
    Input& slot = inputs.at(static_cast<size_t>(type));
    if (!slot.Enabled) return;
    slot.floatValue = value;
    slot.Valid = true;
}

void GameInput::SetInput(InputArray& inputs, InputType type, engine::Vector2 value) {
    Input& slot = inputs.at(static_cast<size_t>(type));
    if (!slot.Enabled) return;
    slot.vectorValue = value;
    slot.Valid = true;
}

}  // namespace game::camera_controls
