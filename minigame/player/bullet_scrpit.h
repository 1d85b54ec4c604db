#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/scenes/prefabs.h"

namespace game::minigame {

// A bullet: a ray along its forward that damages the enemy it hits, marks the ground, and is
// done at its first hit, or 0.1 s after it finds none.
class BulletScrpit : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Fires again from where it stands, with the template's values.
    void Launch(const BulletScrpit& from);

    float maxDistance = 1000000;
    float damge = 25;
    float damgeBouns = 0;
    engine::Prefab bloodEffect;
    engine::Prefab decalHitWall;
    float floatInfrontOfWall = 0.01f;
    int32_t ignoreLayer = 0;

    bool done = false;

protected:
    void Update() override;

private:
    void Done();
    float left_ = 0.1f;
};

}  // namespace game::minigame
