#include "missions/invasion/health_bar.h"

#include "engine/core/transform.h"
#include "engine/math/types.h"

namespace game::missions {

void HealthBar::UpdateHealth(float percent) {
    if (engine::Transform* f = fill.Get()) f->SetLocalScale(engine::Vector3(percent, 1, 1));
}

float HealthBar::Share(float current, float max) {
    // A bar over no health at all would divide by zero; it shows full instead.
    return max > 0 ? current / max : 1.0f;
}

}  // namespace game::missions
