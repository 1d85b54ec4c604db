/*
 * Keeps a list of particle ages and lifetimes and decides when particles are born, when they die
 * and when the whole system has ended. Play, Stop and Pause only change flags and counters; the
 * work happens in Advance, which ages, removes, emits and then calls Finish once emission is over
 * and the list is empty. Spawn is the one place that adds particles, so rate, bursts and Emit
 * share the same limit. OnEnable registers with the RenderSystem that drives Advance, and both
 * OnDisable and the destructor take the system out again.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/math/random.h"
#include "engine/render/render_system.h"

namespace engine {

// Equal ends return without a draw, so a constant curve leaves the random sequence untouched.
float MinMaxCurve::Sample(Random& random) const {
    return min == max ? min : random.Range(min, max);
}

ParticleSystem::ParticleSystem(GameObject& owner) : Component(owner) {}

ParticleSystem::~ParticleSystem() {
    if (auto* system = GetWorld().FindModule<RenderSystem>()) system->Remove(this);
}

void ParticleSystem::OnEnable() {
    GetWorld().Module<RenderSystem>().Add(this);
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    playing_ = emitting_ = paused_ = false;
    particles_.clear();
    if (auto* system = GetWorld().FindModule<RenderSystem>()) system->Remove(this);
}

template <class F>
void ParticleSystem::ForSystems(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* p : GetGameObject().GetComponentsInChildren<ParticleSystem>(true)) f(*p);
}

void ParticleSystem::Play(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& p) {
        // Resuming keeps time, carry and remaining delay, so the cycle goes on where it was
        // paused.
        if (p.paused_) {
            p.paused_ = false;
            return;
        }
        if (p.playing_ && p.emitting_) return;
        // A fresh cycle, also for a system still fading out its last particles.
        p.time_ = 0;
        p.emitCarry_ = 0;
        p.delayLeft_ = std::max(0.0f, p.main.startDelay);
        p.playing_ = true;
        p.emitting_ = true;
    });
}

// Leaves playing_ set on purpose: the next Advance that finds no particles calls Finish, so the
// stopped event and the stop action also follow a manual Stop.
void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForSystems(withChildren, [behavior](ParticleSystem& p) {
        p.emitting_ = false;
        p.paused_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p.particles_.clear();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& p) {
        if (p.playing_) p.paused_ = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

// Does not touch playing_. Advance ages particles before it looks at that flag, so these still die
// in a system that was never played.
void ParticleSystem::Emit(int count) {
    Spawn(count);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (!particles_.empty() || (playing_ && emitting_)) return true;
    if (!withChildren) return false;
    for (ParticleSystem* p : GetGameObject().GetComponentsInChildren<ParticleSystem>(true)) {
        if (p != this && p->IsAlive(false)) return true;
    }
    return false;
}

// With 10 live particles, a count of 5 and a limit of 12, wanted is 12 and the loop adds 2. A
// negative count or limit adds nothing.
void ParticleSystem::Spawn(int count) {
    Random& random = GetWorld().random;
    // Room for the most the system may hold, taken once: a system that fills up step by step
    // asks the heap only the first time.
    const size_t wanted = std::min(particles_.size() + static_cast<size_t>(std::max(count, 0)),
                                   static_cast<size_t>(std::max(main.maxParticles, 0)));
    if (wanted > particles_.capacity()) particles_.reserve(static_cast<size_t>(main.maxParticles));
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < main.maxParticles; ++i) {
        particles_.push_back({0, std::max(0.0f, main.startLifetime.Sample(random))});
    }
}

void ParticleSystem::Advance(float scaledDt, float unscaledDt) {
    if (paused_) return;
    float dt = (main.useUnscaledTime ? unscaledDt : scaledDt) * main.simulationSpeed;
    // Ageing comes before emission, so particles born in this step start at age 0 and are not aged
    // until the next one.
    for (Particle& p : particles_) p.age += dt;
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;
    if (emitting_) {
        if (delayLeft_ > 0) {
            delayLeft_ -= dt;
            if (delayLeft_ > 0) return;
            // The part of the step left after the delay goes to emission: 0.25 s of delay and a
            // step of 0.5 s leave 0.25 s.
            dt = -delayLeft_;
            delayLeft_ = 0;
        }
        float from = time_;
        float to = time_ + dt;
        bool wraps = to >= main.duration;
        if (emission.enabled) {
            // Bursts up to the end of the cycle go first; those after the wrap follow below. With
            // a duration of 5, a step from 4.75 to 5.25 covers bursts up to 5 here, then those
            // from 0 to 0.25.
            EmitBursts(from, std::min(to, main.duration), from == 0);
            emitCarry_ += std::max(0.0f, emission.rateOverTime.Sample(GetWorld().random)) * dt;
            // The fraction is carried over, so low rates still emit: 10 a second at 0.0625 s gives
            // 0.625 and no particle, then 1.25, which spawns one and keeps 0.25.
            int n = static_cast<int>(std::floor(emitCarry_));
            emitCarry_ -= static_cast<float>(n);
            Spawn(n);
        }
        time_ = to;
        if (wraps) {
            if (main.loop && main.duration > 0) {
                time_ = std::fmod(to, main.duration);
                if (emission.enabled) EmitBursts(0, time_, true);
            } else {
                time_ = main.duration;
                emitting_ = false;
            }
        }
    }
    if (!emitting_ && particles_.empty()) Finish();
}

// The start is left out unless includeFrom is set, so a burst on the border of two steps belongs
// to the earlier one.
void ParticleSystem::EmitBursts(float from, float to, bool includeFrom) {
    for (const Burst& b : emission.bursts) {
        if ((b.time > from || (includeFrom && b.time == from)) && b.time <= to) Spawn(b.count);
    }
}

void ParticleSystem::Finish() {
    // Cleared before the event, so a listener that calls Play is not overruled by this line.
    playing_ = false;
    stopped.Invoke();
    switch (main.stopAction) {
        case ParticleSystemStopAction::None:
            break;
        case ParticleSystemStopAction::Disable:
            GetGameObject().SetActive(false);
            break;
        case ParticleSystemStopAction::Destroy:
            Destroy(&GetGameObject());
            break;
        case ParticleSystemStopAction::Callback:
            for (Behaviour* b : GetGameObject().GetComponents<Behaviour>()) b->CallMethod("OnParticleSystemStopped");
            break;
    }
}

}  // namespace engine
