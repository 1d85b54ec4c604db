#pragma once

#include "core/pools/i_initable.h"
#include "core/utilities/slow_update_proc.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/routines/routine.h"

namespace engine {
class AudioSource;
struct AudioClip;
}  // namespace engine

namespace game::vehicles {

class DummyDriver;

// The siren of a police car: its sound, two alternating lights and an alternating mini-map
// mark, all on only while an officer sits in the car.
class PoliceSiren : public engine::Behaviour, public core::IInitable {
public:
    static constexpr int ChangeMarkerWaitingFrame = 15;

    explicit PoliceSiren(engine::GameObject& owner);

    // Taken from the pool: the sound set, and the officer looked for 0.2 s later.
    void Init() override;
    // Back to the pool, or the officer got out: everything off.
    void DeInit() override;
    bool Working() const { return working; }

    engine::Ref<engine::GameObject> BlueLight;
    engine::Ref<engine::GameObject> RedLight;
    engine::Ref<engine::GameObject> BlueMark;
    engine::Ref<engine::GameObject> RedMark;
    float ChangeLightTime = 0.5f;
    engine::Ref<engine::AudioSource> SirenAudioSource;
    const engine::AudioClip* SirenSound = nullptr;

    // Lifetime counts of the siren going on and off, for the session's record.
    int switchedOn = 0;
    int switchedOff = 0;

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void SetupDummyDriver();
    void ChangeLight();
    engine::Routine ChangeMarker();

    bool working = false;
    bool activeRedLight = false;
    bool activeRedMark = false;
    core::SlowUpdateProc slowUpdateProc;
    engine::Ref<DummyDriver> currentDummyDriver;
    engine::Subscription driverExit;
    engine::RoutineHandle markRoutine;
};

}  // namespace game::vehicles
