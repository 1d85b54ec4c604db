#include "player/body/hit_effects.h"

#include "engine/core/transform.h"

namespace game::player {

BloodHitEffect::~BloodHitEffect() {
    if (instance_ == this) instance_ = nullptr;
}

void BloodHitEffect::Emit(engine::Vector3 pos) {
    GetTransform().SetPosition(pos);
    emitted += countEmit;
}

SparksHitEffect::~SparksHitEffect() {
    if (instance_ == this) instance_ = nullptr;
}

void SparksHitEffect::Emit(engine::Vector3 pos) {
    GetTransform().SetPosition(pos);
    emitted += countEmit;
}

}  // namespace game::player
