#pragma once

#include <array>

#include "camera_controls/input/input.h"
#include "core/utilities/input_filter.h"
#include "engine/core/behaviour.h"

namespace game::camera_controls {

using InputArray = std::array<Input, kInputSlotCount>;

// The base of input presets: a preset turns the virtual-input registry into slot values.
class GameInput : public engine::Behaviour {
public:
    explicit GameInput(engine::GameObject& owner);

    // The preset this component serves.
    virtual camera_controls::InputPreset PresetType() const = 0;
    // Writes the slots from the registry.
    virtual void UpdateInput(InputArray& inputs) = 0;

    // Whether the manager clears every slot before each fill.
    bool ResetInputArray() const { return resetInputArray_; }
    void SetResetInputArray(bool value) { resetInputArray_ = value; }

    // Smooths the movement stick.
    InputFilter padFilter{10, 0.6f};

protected:
    // Stores a value in an enabled slot and marks it valid; a disabled slot is left as it is.
    static void SetInput(InputArray& inputs, InputType type, bool value);
    static void SetInput(InputArray& inputs, InputType type, float value);
    static void SetInput(InputArray& inputs, InputType type, engine::Vector2 value);

private:
    bool resetInputArray_ = true;
};

}  // namespace game::camera_controls
