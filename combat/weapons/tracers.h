#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/scenes/prefabs.h"

namespace engine {
class ParticleSystem;
}

namespace game::combat {

class TraceSFX;

// The scene's own small pool of tracer effects: idle ones are reused, and it grows by one when
// a shot finds none idle.
class Tracers : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    static Tracers* Instance();
    static Tracers* InstanceOrNull();
    static bool InstanceExists();

    // An idle tracer (or a new one) emits from pos along direction.
    void Shoot(engine::Vector3 pos, engine::Vector3 direction);
    void Return(TraceSFX* tracer);

    int startUpAmount = 10;
    engine::Prefab tracerTemplate;
    std::vector<engine::Ref<TraceSFX>> inActive;
    // Every tracer made, idle or flying.
    int Made() const { return made; }

protected:
    void Awake() override;
    void Start() override;

private:
    TraceSFX* Make();

    int made = 0;
};

}  // namespace game::combat
