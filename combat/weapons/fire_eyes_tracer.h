#pragma once

#include "combat/weapons/laser_tracer.h"

namespace game::combat {

// On the hero's laser eyes: the second eye's beam, kept while the eyes keep firing.
class FireEyesTracer : public LaserTracer {
public:
    using LaserTracer::LaserTracer;

    void ShootLaser() override;

    engine::Ref<engine::LineRenderer> secondLaser;

protected:
    void Update() override;
    void OnDisable() override;
};

}  // namespace game::combat
