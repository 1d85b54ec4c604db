/*
 * Keeps axes and buttons in two maps by name, adding an entry when an unknown name is first read
 * or written. An axis entry shares its State with the VirtualAxis that owns it, so a value written
 * from either side is seen by both. Button edges are frame stamps that the queries compare with
 * the current frame.
 */
#include "engine/input/virtual_input.h"

#include "engine/core/log.h"

namespace engine {

VirtualInput::VirtualInput(World& world) : world_(world) {}

VirtualInput& VirtualInput::Current() {
    return World::Current().Module<VirtualInput>();
}

int64_t VirtualInput::StampFrame() const {
    // With frame 41 finished, a press made before the next frame is stamped 42, so GetButtonDown
    // answers true during frame 42.
    return world_.time.frameCount + (world_.InFrame() ? 0 : 1);
}

float VirtualInput::GetAxis(std::string_view name) {
    return AxisOrRegister(name).value;
}

void VirtualInput::SetAxis(std::string_view name, float value) {
    AxisOrRegister(name).value = value;
}

bool VirtualInput::AxisExists(std::string_view name) const {
    return axes_.find(name) != axes_.end();
}

void VirtualInput::UnregisterAxis(std::string_view name) {
    // Drops just the map's reference: a VirtualAxis still holding the State goes on writing it,
    // but readers of the name get a new entry at 0.
    if (auto it = axes_.find(name); it != axes_.end()) axes_.erase(it);
}

void VirtualInput::SetButtonDown(std::string_view name) {
    Button& b = ButtonOrRegister(name);
    // Keeps the first stamp, so holding a button gives one Down edge.
    if (b.held) return;
    b.held = true;
    b.pressedFrame = StampFrame();
}

void VirtualInput::SetButtonUp(std::string_view name) {
    Button& b = ButtonOrRegister(name);
    b.held = false;
    // Stamped even when the button was not held, so GetButtonUp answers true then as well.
    b.releasedFrame = StampFrame();
}

bool VirtualInput::GetButton(std::string_view name) {
    return ButtonOrRegister(name).held;
}

bool VirtualInput::GetButtonDown(std::string_view name) {
    return ButtonOrRegister(name).pressedFrame == CurrentFrame();
}

bool VirtualInput::GetButtonUp(std::string_view name) {
    return ButtonOrRegister(name).releasedFrame == CurrentFrame();
}

bool VirtualInput::ButtonExists(std::string_view name) const {
    return buttons_.find(name) != buttons_.end();
}

void VirtualInput::UnregisterButton(std::string_view name) {
    if (auto it = buttons_.find(name); it != buttons_.end()) buttons_.erase(it);
}

bool VirtualInput::Register(VirtualAxis& axis) {
    auto it = axes_.find(axis.Name());
    // An entry without an owner is replaced whole, so a value that SetAxis left there gives way to
    // the new axis's own.
    if (it != axes_.end() && it->second->owned) {
        Log::Error("There is already a virtual axis named " + axis.Name() + " registered.");
        return false;
    }
    // A name that the game read before any widget held it is the widget's to take.
    if (it != axes_.end())
        it->second = axis.state_;
    else
        axes_.emplace(axis.Name(), axis.state_);
    axis.state_->owned = true;
    return true;
}

void VirtualInput::Unregister(VirtualAxis& axis) {
    // Only the axis that holds the name gives it up: a refused duplicate leaving must not take
    // the working axis with it.
    auto it = axes_.find(axis.Name());
    // Compares State pointers rather than names, which also spares an axis that registered the
    // name after UnregisterAxis freed it.
    if (it != axes_.end() && it->second == axis.state_) axes_.erase(it);
}

VirtualAxis::State& VirtualInput::AxisOrRegister(std::string_view name) {
    auto it = axes_.find(name);
    if (it == axes_.end()) {
        auto state = std::make_shared<VirtualAxis::State>();
        state->name = std::string(name);
        it = axes_.emplace(std::string(name), std::move(state)).first;
    }
    return *it->second;
}

VirtualInput::Button& VirtualInput::ButtonOrRegister(std::string_view name) {
    auto it = buttons_.find(name);
    if (it == buttons_.end()) it = buttons_.emplace(std::string(name), Button{}).first;
    return it->second;
}

}  // namespace engine
