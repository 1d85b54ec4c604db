#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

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

private:
    friend class World;
    friend class Component;
    void OnDisableInternal();

    bool started_ = false;
    std::map<std::string, std::function<void()>, std::less<>> methods_;
};

}  // namespace engine
