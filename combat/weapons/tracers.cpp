/*
 * Keeps idle tracers in a list: Start fills it, Shoot takes from the front and Return adds to the
 * back, so the longest idle one flies first. A tracer in flight is in no list here and comes back
 * only through Return.
 */
#include "combat/weapons/tracers.h"

#include <algorithm>

#include "combat/weapons/trace_sfx.h"

#include "engine/core/game_object.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/render/particle_system.h"

namespace game::combat {

Tracers* Tracers::Instance() {
    return engine::Instance<Tracers>::Get();
}

Tracers* Tracers::InstanceOrNull() {
    return engine::Instance<Tracers>::Get();
}

bool Tracers::InstanceExists() {
    return engine::Instance<Tracers>::Exists();
}

void Tracers::Awake() {
    engine::Instance<Tracers>::Claim(*this);
}

void Tracers::Start() {
    // The clamp matters because a negative count would turn into a huge size. The doubled room
    // lets the pool grow a while before the list is moved.
    inActive.reserve(static_cast<size_t>(std::max(startUpAmount, 0)) * 2);
    for (int i = 0; i < startUpAmount; ++i) {
        if (TraceSFX* tracer = Make()) {
            inActive.emplace_back(tracer);
            tracer->GetGameObject().SetActive(false);
        }
    }
}

TraceSFX* Tracers::Make() {
    engine::GameObject* made_ = engine::Instantiate(tracerTemplate, &GetTransform());
    TraceSFX* tracer = made_ != nullptr ? made_->GetComponent<TraceSFX>() : nullptr;
    if (tracer == nullptr) {
        engine::Log::Error("Tracers: the tracer template has no tracer effect");
        return nullptr;
    }
    // Counts only successful builds.
    ++made;
    return tracer;
}

void Tracers::Shoot(engine::Vector3 pos, engine::Vector3 direction) {
    TraceSFX* tracer = nullptr;
    // An entry whose tracer is gone reads as null and is dropped, and the search goes on.
    while (tracer == nullptr && !inActive.empty()) {
        tracer = inActive.front().Get();
        inActive.erase(inActive.begin());
    }
    if (tracer == nullptr) tracer = Make();
    if (tracer == nullptr) return;
    tracer->GetGameObject().SetActive(true);
    tracer->Emit(pos, direction);
}

void Tracers::Return(TraceSFX* tracer) {
    if (tracer != nullptr) inActive.emplace_back(tracer);
}

}  // namespace game::combat
