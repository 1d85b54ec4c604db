/*
 * Ties a name in the registry to an object's lifetime: the constructor registers a shared State,
 * Update writes into it, and Remove or the destructor gives the name up.
 */
#include "engine/input/virtual_axis.h"

#include "engine/input/virtual_input.h"

namespace engine {

VirtualAxis::VirtualAxis(std::string name) : name_(std::move(name)), state_(std::make_shared<State>()) {
    state_->name = name_;
    VirtualInput& registry = VirtualInput::Current();
    registry_ = &registry;
    registryAlive_ = registry.alive_;
    registered_ = registry.Register(*this);
}

VirtualAxis::~VirtualAxis() {
    Remove();
}

void VirtualAxis::Update(float value) {
    state_->value = value;
}

float VirtualAxis::GetValue() const {
    return state_->value;
}

bool VirtualAxis::Registered() const {
    return registered_ && !registryAlive_.expired();
}

void VirtualAxis::Remove() {
    if (!registered_) return;
    registered_ = false;
    // The registry may be gone first; registry_ would then dangle, and the expired weak pointer
    // tells.
    if (registryAlive_.expired()) return;
    registry_->Unregister(*this);
}

}  // namespace engine
