/*
 * Turns changes of activation into life-cycle hooks by comparing the state wanted now with the
 * state last delivered. SetEnabled and the owner's activation changes both end in
 * RefreshLifecycle, which runs Awake once and then OnEnable or OnDisable only when the two states
 * differ. Hooks go through CallSafely, so one that throws is logged and the caller carries on.
 */
#include "engine/core/component.h"

#include <exception>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/component_pools.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

Component::Component(GameObject& owner) : Object(owner.GetWorld()), gameObject_(&owner) {}

Component::~Component() = default;

void Component::operator delete(void* memory) noexcept {
    ComponentPools::Release(memory);
}

void Component::operator delete(void* memory, void*) noexcept {
    ComponentPools::Release(memory);
}

Transform& Component::GetTransform() const {
    return gameObject_->GetTransform();
}
const std::string& Component::Name() const {
    return gameObject_->Name();
}
const std::string& Component::Tag() const {
    return gameObject_->Tag();
}
bool Component::CompareTag(std::string_view tag) const {
    return gameObject_->CompareTag(tag);
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    RefreshLifecycle();
}

bool Component::IsActiveAndEnabled() const {
    // False inside Awake, and while a build scope still holds OnEnable back.
    return enabled_ && enableDelivered_ && gameObject_->ActiveInHierarchy();
}

void Component::CallSafely(void (Component::*hook)(), const char* what) {
    const CallbackScope scope(this);
    try {
        (this->*hook)();
    } catch (const std::exception& ex) {
        Log::Error(ex.what(), std::string(what) + " of " + typeid(*this).name() + " on " + gameObject_->Name());
    } catch (...) {
        Log::Error("unknown exception", std::string(what) + " on " + gameObject_->Name());
    }
}

void Component::RefreshLifecycle() {
    World& world = GetWorld();
    if (IsDestroying()) return;
    // No flag changes here, so switching off and on again within one build scope leaves no
    // difference to deliver.
    if (world.Building()) {
        // Brought in line when the build scope closes.
        world.built_.push_back(Ref<GameObject>(gameObject_));
        return;
    }
    bool active = gameObject_->ActiveInHierarchy();
    if (active && !awoken_) {
        // Set before the call, so a refresh caused by Awake itself does not run Awake again.
        awoken_ = true;
        CallSafely(&Component::Awake, "Awake");
        active = gameObject_->ActiveInHierarchy();  // Awake may have deactivated the object
    }
    // Read after Awake: if that called SetEnabled(false), this is false, equals enableDelivered_,
    // and neither OnEnable nor OnDisable runs.
    bool shouldBeEnabled = active && enabled_ && !IsDestroying();
    if (shouldBeEnabled == enableDelivered_) return;
    if (shouldBeEnabled) {
        // Set before the hook: an OnEnable that disables its own component then gets OnDisable
        // from the nested refresh.
        enableDelivered_ = true;
        if (behaviour_) {
            auto* b = static_cast<Behaviour*>(this);
            if (b->started_)
                world.Relist(*b);
            else
                world.QueueStart(b);
        }
        CallSafely(&Component::OnEnable, "OnEnable");
    } else {
        DeliverDisable();
    }
}

void Component::DeliverDisable() {
    // Cleared first, so a refresh from inside OnDisable compares against the new state and cannot
    // deliver OnDisable twice.
    enableDelivered_ = false;
    if (behaviour_) {
        auto* b = static_cast<Behaviour*>(this);
        GetWorld().Relist(*b);
        b->StopAllRoutines();
    }
    CallSafely(&Component::OnDisable, "OnDisable");
}

}  // namespace engine
