/*
 * Awake subscribes to the stop signal of the particle system on the same object, and OnStopped
 * then sends the holder back to the pool.
 */
#include "combat/weapons/tracer_fx_callback.h"

#include "combat/weapons/trace_sfx.h"
#include "combat/weapons/tracers.h"
#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"

namespace game::combat {

void TracerFXCallback::Awake() {
    if (auto* system = GetGameObject().GetComponent<engine::ParticleSystem>()) {
        stopped = system->stopped.Join([this] { OnStopped(); });
    }
}

void TracerFXCallback::OnStopped() {
    TraceSFX* tracer = holder.Get();
    if (tracer == nullptr) return;
    // Switched off before its return, so the idle list receives it inactive.
    tracer->GetGameObject().SetActive(false);
    if (Tracers* tracers = Tracers::Instance()) tracers->Return(tracer);
}

}  // namespace game::combat
