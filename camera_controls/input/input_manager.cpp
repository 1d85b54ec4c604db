/*
 * Holds one slot per input type and refills the slots through the chosen preset on each
 * GameUpdate. A write counts only while the slot is Enabled, and a read gives the stored value
 * only while the slot is Valid, else the caller's default. Awake has to run first, because it
 * collects the presets and enables the slots, which start out disabled.
 */
#include "camera_controls/input/input_manager.h"

#include "camera_controls/camera/camera_instance.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace game::camera_controls {

InputManager::InputManager(engine::GameObject& owner) : Behaviour(owner) {}

InputManager& InputManager::Instance() {
    if (InputManager* found = engine::Instance<InputManager>::Find()) return *found;
    return CameraInstance::CreateInstance<InputManager>("CameraInput");
}

bool InputManager::InstanceExists() {
    return engine::Instance<InputManager>::Exists();
}

void InputManager::Awake() {
    engine::Instance<InputManager>::ClaimFirst(*this);
    for (int i = 0; i < kInputSlotCount; ++i) {
        inputs[static_cast<size_t>(i)] = Input{};
        inputs[static_cast<size_t>(i)].Type = static_cast<InputType>(i);
    }
    GameInputs.clear();
    // The presets are collected before SetInputPreset, which searches this list.
    for (GameInput* preset : GetGameObject().GetComponents<GameInput>()) GameInputs.emplace_back(preset);
    SetInputPreset(InputPreset);
    EnableInputGroup(InputGroup::All, true);
}

void InputManager::Start() {
    // Headless runs are neither a device nor the development editor: the preset stays as set.
}

Input& InputManager::GetInput(InputType type) {
    return inputs.at(static_cast<size_t>(type));
}

bool InputManager::GetInput(InputType type, bool defaultValue) const {
    const Input& slot = inputs.at(static_cast<size_t>(type));
    return slot.Valid ? slot.boolValue : defaultValue;
}

engine::Vector2 InputManager::GetInput(InputType type, engine::Vector2 defaultValue) const {
    const Input& slot = inputs.at(static_cast<size_t>(type));
    return slot.Valid ? slot.vectorValue : defaultValue;
}

float InputManager::GetInput(InputType type, float defaultValue) const {
    const Input& slot = inputs.at(static_cast<size_t>(type));
    return slot.Valid ? slot.floatValue : defaultValue;
}

void InputManager::SetInput(InputType type, bool value) {
    // With a preset that clears the slots, a value stored here lasts only until the next
    // GameUpdate.
    Input& slot = inputs.at(static_cast<size_t>(type));
    if (!slot.Enabled) return;
    slot.boolValue = value;
    slot.Valid = true;
}

void InputManager::EnableInputGroup(InputGroup group, bool status) {
    int first = 0;
    // An empty range, so a group value without a case switches nothing.
    int last = -1;
    switch (group) {
        case InputGroup::CameraMove:
            first = static_cast<int>(InputType::Pan), last = static_cast<int>(InputType::Aim);
            break;
        case InputGroup::Character:
            first = static_cast<int>(InputType::Fire), last = static_cast<int>(InputType::Action);
            break;
        case InputGroup::All:
            first = 0, last = kInputSlotCount - 1;
            break;
        case InputGroup::None:
            return;
    }
    // Disabling stops writes but leaves Valid as it is: a value already stored can be read until
    // the next clearing. The ranges rest on the order of InputType: CameraMove covers slots 0 to
    // 5, Character 6 to 17, and slot 18 is reached only through All.
    for (int i = first; i <= last; ++i) inputs[static_cast<size_t>(i)].Enabled = status;
}

void InputManager::SetInputPreset(camera_controls::InputPreset preset) {
    // When no preset on the object matches, both currInput and InputPreset keep their values, so
    // the old preset goes on filling.
    for (const engine::Ref<GameInput>& candidate : GameInputs) {
        if (candidate && candidate->PresetType() == preset) {
            currInput = candidate;
            InputPreset = preset;
            return;
        }
    }
}

void InputManager::ResetInputArray() {
    // Values and Enabled stay; clearing Valid is enough to make the reads with a default fall back
    // to it.
    for (Input& slot : inputs) slot.Valid = false;
}

void InputManager::GameUpdate() {
    GameInput* preset = currInput.Get();
    // Without a matching preset nothing is filled and every read gives its default.
    if (preset == nullptr) return;
    if (preset->ResetInputArray()) ResetInputArray();
    // InputPreset is a public field and may be changed directly; the change is picked up here,
    // after the old preset has decided whether the slots are cleared.
    if (preset->PresetType() != InputPreset) {
        SetInputPreset(InputPreset);
        preset = currInput.Get();
        if (preset == nullptr) return;
    }
    preset->UpdateInput(inputs);
}

}  // namespace game::camera_controls
