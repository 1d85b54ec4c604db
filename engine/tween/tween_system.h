#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/world.h"
#include "engine/tween/tween.h"

namespace engine {

// The World's running tweens, advanced after the animators each frame, each on scaled or
// unscaled time. Tweens advance in creation order.
class TweenSystem : public WorldModule {
public:
    explicit TweenSystem(World& world);
    ~TweenSystem() override;

    // A fresh core: one of a finished tween that nothing else holds, or a new one.
    std::shared_ptr<TweenCore> NewCore();
    // Takes a new tween; it first moves in the next step.
    Tween Add(std::shared_ptr<TweenCore> core);
    // Advances every tween by the frame's scaled or unscaled time (the frame hook calls it).
    void Step();

    // Kills (or completes, then kills) the tweens of a target; returns how many.
    int Kill(const void* target, bool complete = false);
    int Complete(const void* target);
    void KillAll();
    bool IsTweening(const void* target) const;
    // Live tweens that are not inside a sequence.
    int ActiveCount() const;

private:
    void Advance(TweenCore& core, float dt);
    // Moves the held cores that no handle holds any more to the spares.
    void ReclaimHeld();

    World& world_;
    uint64_t hook_ = 0;
    uint64_t nextId_ = 0;
    std::vector<std::shared_ptr<TweenCore>> tweens_;
    std::vector<std::shared_ptr<TweenCore>> spare_;  // finished cores no handle holds, for reuse
    // Finished cores a handle still held when they left the list: spare once it lets go (a
    // handle kept in a member, as a flinch keeps its turn, lets go when it takes the next).
    std::vector<std::shared_ptr<TweenCore>> held_;
};

}  // namespace engine
