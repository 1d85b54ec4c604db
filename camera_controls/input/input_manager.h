#pragma once

#include <vector>

#include "camera_controls/input/game_input.h"
#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"

namespace game::camera_controls {

// Copies the virtual-input registry into typed slots once per frame (driven by the camera
// manager), so the player body's physics steps of one frame all see the same values.
class InputManager : public engine::Behaviour {
public:
    explicit InputManager(engine::GameObject& owner);

    // The single instance: the live one, else the first in the scene, else a new "CameraInput"
    // under the camera root.
    static InputManager& Instance();
    // The single instance when there is one, without creating it.
    static InputManager* InstanceOrNull() { return engine::Instance<InputManager>::Get(); }
    static bool InstanceExists();

    // The slot record itself.
    Input& GetInput(InputType type);
    // The slot's value when it is valid, else the default.
    bool GetInput(InputType type, bool defaultValue) const;
    engine::Vector2 GetInput(InputType type, engine::Vector2 defaultValue) const;
    float GetInput(InputType type, float defaultValue) const;
    // Stores a button value in an enabled slot and marks it valid.
    void SetInput(InputType type, bool value);

    // Switches writes to the group's slots on or off (None changes nothing).
    void EnableInputGroup(InputGroup group, bool status);
    // Takes the first preset on this object that serves the preset.
    void SetInputPreset(camera_controls::InputPreset preset);
    // Clears Valid of every slot.
    void ResetInputArray();
    InputArray& GetInputArray() { return inputs; }
    GameInput* GetInputPresetCurrent() const { return currInput.Get(); }

    // The per-frame fill: clear, keep the wanted preset, let it write the slots.
    void GameUpdate();

    void Awake() override;
    void Start() override;

    // Set true on a device at the first frame; nothing depends on it.
    bool MobileInput = false;
    InputArray inputs{};
    std::vector<engine::Ref<GameInput>> GameInputs;
    engine::Ref<GameInput> currInput;
    // The preset wanted (scene data).
    camera_controls::InputPreset InputPreset = camera_controls::InputPreset::ThirdPerson;
};

}  // namespace game::camera_controls
