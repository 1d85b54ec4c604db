/*
 * Gives a component routines, delayed calls and named methods, all stored in the World rather than
 * in the behaviour. The flags hasRoutines_, hasInvokes_ and hasMethods_ let a behaviour that never
 * used one of these skip the World's lookup. A flag may stay true after the last entry is gone,
 * but must not be false while one remains.
 */
#include "engine/core/behaviour.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

Behaviour::Behaviour(GameObject& owner) : Component(owner) {
    behaviour_ = true;
    GetWorld().RegisterBehaviour(this);
}

Behaviour::~Behaviour() {
    // What the World holds for this behaviour is dropped before it is unregistered, so that
    // nothing is left to call into a destroyed object.
    StopAllRoutines();
    CancelInvoke();
    if (hasMethods_) GetWorld().methods_.erase(order_);
    GetWorld().UnregisterBehaviour(this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    // An empty routine gives an empty handle without a warning.
    if (!routine.Valid()) return {};
    // Awake may start routines too: the object only has to be active and the behaviour on.
    if (!Enabled() || !GetGameObject().ActiveInHierarchy() || IsDestroying()) {
        Log::Warning("a routine cannot start on an inactive or disabled behaviour of " + Name());
        return {};
    }
    // Set before Start, which runs the routine up to its first wait: a StopAllRoutines called in
    // there would otherwise return early.
    hasRoutines_ = true;
    return GetWorld().routines.Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    GetWorld().routines.Stop(handle);
}
void Behaviour::StopAllRoutines() {
    // Only behaviours that ever ran one look through the World's routines.
    if (!hasRoutines_) return;
    hasRoutines_ = false;  // first: one started while the others stop is kept track of
    GetWorld().routines.StopAll(*this);
}

void Behaviour::Invoke(std::string name, float delay, std::function<void()> fn) {
    hasInvokes_ = true;
    // The -1 stands where InvokeRepeating passes its rate, and marks a call made once.
    GetWorld().invokes.Add(*this, std::move(name), delay, -1, std::move(fn));
}

void Behaviour::Invoke(std::string name, float delay) {
    hasInvokes_ = true;
    GetWorld().invokes.AddByName(*this, std::move(name), delay, -1);
}

void Behaviour::InvokeRepeating(std::string name, float delay, float rate, std::function<void()> fn) {
    hasInvokes_ = true;
    GetWorld().invokes.Add(*this, std::move(name), delay, rate, std::move(fn));
}

void Behaviour::InvokeRepeating(std::string name, float delay, float rate) {
    hasInvokes_ = true;
    GetWorld().invokes.AddByName(*this, std::move(name), delay, rate);
}

void Behaviour::CancelInvoke(std::string_view name) {
    // hasInvokes_ stays set, since calls under other names may still be waiting.
    GetWorld().invokes.Cancel(*this, name);
}
void Behaviour::CancelInvoke() {
    if (!hasInvokes_) return;
    hasInvokes_ = false;
    GetWorld().invokes.CancelAll(*this);
}
bool Behaviour::IsInvoking(std::string_view name) const {
    return hasInvokes_ && GetWorld().invokes.Has(*this, name);
}
bool Behaviour::IsInvoking() const {
    return hasInvokes_ && GetWorld().invokes.Has(*this);
}

void Behaviour::SetMethod(std::string name, std::function<void()> fn) {
    hasMethods_ = true;
    // The first method creates this behaviour's table, keyed by order_; a name set again replaces
    // its handler.
    GetWorld().methods_[order_][std::move(name)] = std::move(fn);
}

// The pointer leads into the World's table and is good only until that entry is replaced or
// erased, so CallMethod copies the function before running it.
const std::function<void()>* Behaviour::FindMethod(std::string_view name) const {
    if (!hasMethods_) return nullptr;
    const auto& tables = GetWorld().methods_;
    const auto table = tables.find(order_);
    if (table == tables.end()) return nullptr;
    const auto it = table->second.find(name);
    return it != table->second.end() ? &it->second : nullptr;
}

bool Behaviour::CallMethod(std::string_view name) {
    const std::function<void()>* found = FindMethod(name);
    if (found == nullptr) return false;
    auto fn = *found;  // the method may replace itself
    const CallbackScope scope(this);
    fn();
    // True means a handler was found and ran; it says nothing of what the handler achieved.
    return true;
}

bool Behaviour::HasMethod(std::string_view name) const {
    return FindMethod(name) != nullptr;
}

}  // namespace engine
