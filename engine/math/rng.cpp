/*
 * Forwards each static draw to the random generator of the current World, so callers under that
 * World share one sequence: an extra draw in one place shifts the numbers that later callers get.
 */
#include "engine/math/rng.h"

#include "engine/core/world.h"

namespace engine {

int Rng::Range(int min, int maxExclusive) {
    return World::Current().random.Range(min, maxExclusive);
}
float Rng::Range(float min, float maxInclusive) {
    return World::Current().random.Range(min, maxInclusive);
}
float Rng::Value() {
    return World::Current().random.Value();
}
Vector2 Rng::InsideUnitCircle() {
    return World::Current().random.InsideUnitCircle();
}
Vector3 Rng::InsideUnitSphere() {
    return World::Current().random.InsideUnitSphere();
}
Vector3 Rng::OnUnitSphere() {
    return World::Current().random.OnUnitSphere();
}
Quaternion Rng::Rotation() {
    return World::Current().random.Rotation();
}

}  // namespace engine
