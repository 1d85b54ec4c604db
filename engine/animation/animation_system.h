#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/state_machine_behaviour.h"
#include "engine/core/world.h"

namespace engine {

class Animator;
class ClipPlayer;

// The World's animation state: live animators and clip players, loaded controllers and the
// state-behaviour factories. Steps every animator after the frame's Update and routines.
class AnimationSystem : public WorldModule {
public:
    using BehaviourFactory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

    explicit AnimationSystem(World& world);
    ~AnimationSystem() override;

    // The controller at a resource path, loaded once; null (logged) when missing or malformed.
    std::shared_ptr<const AnimatorController> LoadController(std::string_view path);
    // Makes a controller from JSON text and keeps it under a path for later loads.
    std::shared_ptr<const AnimatorController> AddController(std::string path, const Json& json);

    // State behaviours named in controller data are made by these factories.
    void RegisterBehaviour(std::string name, BehaviourFactory factory);
    template <class T>
    void RegisterBehaviour(std::string name) {
        RegisterBehaviour(std::move(name), [] { return std::make_unique<T>(); });
    }
    std::unique_ptr<StateMachineBehaviour> MakeBehaviour(std::string_view name) const;

    // Steps every enabled animator and clip player by the frame's time (tests may call it).
    void Step();

    void Add(Animator* animator);
    void Remove(Animator* animator);
    void Add(ClipPlayer* player);
    void Remove(ClipPlayer* player);
    size_t AnimatorCount() const;

private:
    World& world_;
    uint64_t hook_ = 0;
    std::vector<Animator*> animators_;
    std::vector<ClipPlayer*> players_;
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers_;
    std::map<std::string, BehaviourFactory, std::less<>> factories_;
    bool stepping_ = false;
};

}  // namespace engine
