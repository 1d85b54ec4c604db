#include "engine/core/behaviour.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

Behaviour::Behaviour(GameObject& owner) : Component(owner) {
    GetWorld().RegisterBehaviour(this);
}

Behaviour::~Behaviour() {
    World& world = GetWorld();
    world.routines.StopAll(*this);
    world.invokes.CancelAll(*this);
    world.UnregisterBehaviour(this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!routine.Valid()) return {};
    // Awake may start routines too: the object only has to be active and the behaviour on.
    if (!Enabled() || !GetGameObject().ActiveInHierarchy() || IsDestroying()) {
        Log::Warning("a routine cannot start on an inactive or disabled behaviour of " + Name());
        return {};
    }
    return GetWorld().routines.Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    GetWorld().routines.Stop(handle);
}
void Behaviour::StopAllRoutines() {
    GetWorld().routines.StopAll(*this);
}

void Behaviour::Invoke(std::string name, float delay, std::function<void()> fn) {
    GetWorld().invokes.Add(*this, std::move(name), delay, -1, std::move(fn));
}

void Behaviour::Invoke(std::string name, float delay) {
    std::string method = name;
    Invoke(std::move(name), delay, [this, method] {
        if (!CallMethod(method)) Log::Warning("no method named " + method + " on " + Name());
    });
}

void Behaviour::InvokeRepeating(std::string name, float delay, float rate, std::function<void()> fn) {
    GetWorld().invokes.Add(*this, std::move(name), delay, rate, std::move(fn));
}

void Behaviour::InvokeRepeating(std::string name, float delay, float rate) {
    std::string method = name;
    InvokeRepeating(std::move(name), delay, rate, [this, method] {
        if (!CallMethod(method)) Log::Warning("no method named " + method + " on " + Name());
    });
}

void Behaviour::CancelInvoke(std::string_view name) {
    GetWorld().invokes.Cancel(*this, name);
}
void Behaviour::CancelInvoke() {
    GetWorld().invokes.CancelAll(*this);
}
bool Behaviour::IsInvoking(std::string_view name) const {
    return GetWorld().invokes.Has(*this, name);
}
bool Behaviour::IsInvoking() const {
    return GetWorld().invokes.Has(*this);
}

void Behaviour::SetMethod(std::string name, std::function<void()> fn) {
    methods_[std::move(name)] = std::move(fn);
}

bool Behaviour::CallMethod(std::string_view name) {
    auto it = methods_.find(name);
    if (it == methods_.end()) return false;
    auto fn = it->second;  // the method may replace itself
    const CallbackScope scope(this);
    fn();
    return true;
}

bool Behaviour::HasMethod(std::string_view name) const {
    return methods_.find(name) != methods_.end();
}

}  // namespace engine
