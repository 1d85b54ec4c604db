#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace game::player {

class HitEntity;
class Player;

// The scene's holder of the current player body.
class PlayerManager : public engine::Behaviour {
public:
    explicit PlayerManager(engine::GameObject& owner);

    // The manager; when none is set the scene is searched for one.
    static PlayerManager* Instance() { return engine::Instance<PlayerManager>::Find(); }

    // True when no collider of PlayerSignlineMask lies between the body and the target.
    bool OnPlayerSignline(const engine::Transform& target) const;
    // Whether the target is in the body's sight within maxDistance (from aim point to aim point).
    bool OnPlayerSignline(const HitEntity& target, float maxDistance) const;
    bool OnPlayerSignline(const HitEntity& target) const { return OnPlayerSignline(target, PlayerSignlineRadius); }

    float PlayerSignlineRadius = 50;
    // Layers that block the player's line of sight (the scene sets its static layers).
    int32_t PlayerSignlineMask = 1;
    // The current body.
    engine::Ref<player::Player> Player;
    engine::Ref<player::Player> DefaultPlayer;

protected:
    void Awake() override;
};

}  // namespace game::player
