#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"

namespace game::interface {

// The HUD's mini-map. (So far whom it follows and the user's mark; the map itself comes with
// the game interface.)
class MiniMap : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    static MiniMap* Instance() { return engine::Instance<MiniMap>::Get(); }
    static MiniMap* InstanceOrNull() { return engine::Instance<MiniMap>::Get(); }
    static bool InstanceExists() { return engine::Instance<MiniMap>::Exists(); }

    // Follows the first target again (the player).
    void ResetTarget() { Target = firstTarget; }

    // The object the map follows; the first one set is kept as the player.
    engine::Ref<engine::GameObject> Target;
    engine::Ref<engine::GameObject> UserMark;

protected:
    void Awake() override { engine::Instance<MiniMap>::Claim(*this); }
    void Start() override {
        if (!firstTarget) firstTarget = Target;
    }

private:
    engine::Ref<engine::GameObject> firstTarget;
};

}  // namespace game::interface
