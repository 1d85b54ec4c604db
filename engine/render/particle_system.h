#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/math/types.h"

namespace engine {

class Random;

// A value drawn between two constants (equal ends: a constant).
struct MinMaxCurve {
    float min = 0, max = 0;
    MinMaxCurve() = default;
    MinMaxCurve(float constant) : min(constant), max(constant) {}
    MinMaxCurve(float lo, float hi) : min(lo), max(hi) {}
    float Sample(Random& random) const;
};

enum class ParticleSystemStopAction { None, Disable, Destroy, Callback };
enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };

// Emits particles that live for their lifetime; a system that does not loop stops emitting
// after its duration and stops by itself when its last particle dies. Particles are counted
// and aged, never drawn.
class ParticleSystem final : public Component {
public:
    explicit ParticleSystem(GameObject& owner);
    ~ParticleSystem() override;

    struct MainModule {
        float duration = 5;
        bool loop = true;
        float startDelay = 0;
        MinMaxCurve startLifetime{5};
        MinMaxCurve startSpeed{5};
        MinMaxCurve startSize{1};
        Color startColor{1, 1, 1, 1};
        int maxParticles = 1000;
        bool playOnAwake = true;
        bool useUnscaledTime = false;
        float simulationSpeed = 1;
        ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
    } main;
    struct Burst {
        float time = 0;
        int count = 0;
    };
    struct EmissionModule {
        bool enabled = true;
        MinMaxCurve rateOverTime{10};  // particles a second
        std::vector<Burst> bursts;
    } emission;

    // Starts (or restarts emitting); withChildren also plays the systems below it.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    // Removes every particle.
    void Clear(bool withChildren = true);
    // Adds count particles now (playing or not).
    void Emit(int count);

    // Emitting or still has live particles after Play.
    bool IsPlaying() const { return playing_ && !paused_ && (emitting_ || !particles_.empty()); }
    bool IsEmitting() const { return playing_ && emitting_; }
    bool IsPaused() const { return paused_; }
    bool IsStopped() const { return !IsPlaying() && !paused_; }
    // Has live particles (here or, withChildren, below).
    bool IsAlive(bool withChildren = true) const;
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle of the duration.
    float Time() const { return time_; }

    // Raised when the system stops by itself (its last particle died after emission ended).
    Event<> stopped;

    // Ages particles and emits (the render system calls it each frame).
    void Advance(float scaledDt, float unscaledDt);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class F>
    void ForSystems(bool withChildren, F&& f);
    void Spawn(int count);
    void EmitBursts(float from, float to, bool includeFrom);
    void Finish();

    struct Particle {
        float age;
        float lifetime;
    };
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    bool paused_ = false;
    float time_ = 0;
    float delayLeft_ = 0;
    float emitCarry_ = 0;
};

}  // namespace engine
