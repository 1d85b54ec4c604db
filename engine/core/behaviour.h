#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/component.h"
#include "engine/routines/routine.h"

namespace engine {

class Collider;
struct Collision;

// A scripted component: the frame phases, routines, delayed calls and physics callbacks.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    // Runs a routine owned by this behaviour up to its first wait; it ends when the behaviour
    // is disabled or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Calls fn after delay seconds of scaled time, under a name that cancels it.
    void Invoke(std::string name, float delay, std::function<void()> fn);
    // Calls the method registered under name after delay seconds.
    void Invoke(std::string name, float delay);
    // Calls fn after delay and then every rate seconds.
    void InvokeRepeating(std::string name, float delay, float rate, std::function<void()> fn);
    void InvokeRepeating(std::string name, float delay, float rate);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

    // Named handlers, so that delayed calls and clip events can reach a method by its name.
    void SetMethod(std::string name, std::function<void()> fn);
    // Calls the named method; false when this behaviour has none by that name.
    bool CallMethod(std::string_view name);
    bool HasMethod(std::string_view name) const;

    bool Started() const { return started_; }

    explicit Behaviour(GameObject& owner);

protected:
    // Once, before the first Update or FixedUpdate.
    virtual void Start() {}
    // Each physics step.
    virtual void FixedUpdate() {}
    // Each frame.
    virtual void Update() {}
    // Each frame after every Update.
    virtual void LateUpdate() {}

public:
    // Physics callbacks, delivered by the physics layer to the behaviours of the objects involved.
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionStay(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}
    // The application went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}

    // The hooks a behaviour type overrides, so the World calls each phase only on those that
    // have one, and contacts are only worked out for objects that listen.
    enum Hooks : uint8_t {
        FixedUpdateHook = 1,
        UpdateHook = 2,
        LateUpdateHook = 4,
        ContactHooks = 8,  // any trigger or collision callback
        AllHooks = 15,
    };
    uint8_t OverriddenHooks() const { return hooks_; }

private:
    friend class World;
    friend class Component;
    friend class GameObject;
    friend class BehaviourList;
    friend class RoutineScheduler;
    friend class InvokeScheduler;

    // Read off the type when it is added: a hook T declares (or one of its bases below
    // Behaviour does) counts as overridden. One declared out of reach (protected or private in
    // T) cannot be named from here, and is counted as overridden too.
    template <typename T>
    static constexpr uint8_t HooksOf();

    // The fields the World's passes read sit at the front, beside the object's flags.
    bool started_ = false;
    bool listed_ = false;       // in the World's lists of the phases it overrides
    bool hasRoutines_ = false;  // a routine was started on it since it last stopped them all
    bool hasInvokes_ = false;   // likewise a delayed call
    bool hasMethods_ = false;   // named methods (kept by the World, so behaviours stay small)
    uint8_t hooks_ = AllHooks;
    uint64_t order_ = 0;  // registration order: the order of every phase

    const std::function<void()>* FindMethod(std::string_view name) const;
};

// `&T::Hook` names Behaviour's own when T declares none, and its type then says so.
#define ENGINE_DECLARES_HOOK(hook, type)                      \
    [] {                                                      \
        if constexpr (requires { &T::hook; })                 \
            return !std::is_same_v<decltype(&T::hook), type>; \
        else                                                  \
            return true;                                      \
    }()

template <typename T>
constexpr uint8_t Behaviour::HooksOf() {
    static_assert(std::is_base_of_v<Behaviour, T>);
    using Phase = void (Behaviour::*)();
    using OnCollider = void (Behaviour::*)(Collider&);
    using OnCollision = void (Behaviour::*)(const Collision&);
    uint8_t hooks = 0;
    if (ENGINE_DECLARES_HOOK(FixedUpdate, Phase)) hooks |= FixedUpdateHook;
    if (ENGINE_DECLARES_HOOK(Update, Phase)) hooks |= UpdateHook;
    if (ENGINE_DECLARES_HOOK(LateUpdate, Phase)) hooks |= LateUpdateHook;
    if (ENGINE_DECLARES_HOOK(OnTriggerEnter, OnCollider) || ENGINE_DECLARES_HOOK(OnTriggerStay, OnCollider) ||
        ENGINE_DECLARES_HOOK(OnTriggerExit, OnCollider) || ENGINE_DECLARES_HOOK(OnCollisionEnter, OnCollision) ||
        ENGINE_DECLARES_HOOK(OnCollisionStay, OnCollision) || ENGINE_DECLARES_HOOK(OnCollisionExit, OnCollision)) {
        hooks |= ContactHooks;
    }
    return hooks;
}

#undef ENGINE_DECLARES_HOOK

}  // namespace engine
