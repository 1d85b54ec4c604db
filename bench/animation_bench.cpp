// Costs of the animation, tween and audio layers per frame: many animators walking their
// state machines, many tweens, and the mixer's view of many sources.
#include <benchmark/benchmark.h>

#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"

namespace {

// The Walk bool alone moves the machine between its two states, each change blending over 0.2;
// Speed drives no transition and only gives the damped SetFloat a parameter to write.
const char* kController = R"({
  "parameters": [{"name": "Walk", "type": "Bool"}, {"name": "Speed", "type": "Float"}],
  "layers": [{"states": [
    {"name": "Idle", "clip": {"name": "Idle", "length": 1, "loop": true},
     "transitions": [{"to": "Walk", "conditions": [{"parameter": "Walk", "mode": "If"}], "duration": 0.2}]},
    {"name": "Walk", "clip": {"name": "Walk", "length": 0.8, "loop": true, "events": [{"time": 0.4, "function": "Step"}]},
     "rootVelocity": {"x": 0, "y": 0, "z": 1.5},
     "transitions": [{"to": "Idle", "conditions": [{"parameter": "Walk", "mode": "IfNot"}], "duration": 0.2}]}
  ]}]})";

struct Walker : engine::Behaviour {
    explicit Walker(engine::GameObject& owner) : Behaviour(owner) {
        // The name has to match the "function" of the event in the Walk clip, which is how the
        // clip reaches this counter.
        SetMethod("Step", [this] { ++steps; });
    }
    int steps = 0;
};

// A frame of 1,000 animators that switch between idle and walking every 30 frames, with
// damped floats, clip events and root motion.
void BM_FrameOf1000Animators(benchmark::State& state) {
    engine::World world;
    auto controller = world.Module<engine::AnimationSystem>().AddController("bench", engine::Json::parse(kController));
    std::vector<engine::Animator*> animators;
    for (int i = 0; i < 1000; ++i) {
        engine::GameObject& g = engine::GameObject::Create();
        g.AddComponent<Walker>();
        auto& a = g.AddComponent<engine::Animator>();
        a.SetController(controller);
        a.applyRootMotion = true;
        animators.push_back(&a);
    }
    // Hashed once, outside the timed loop, so that the loop measures the animators and not the
    // string hashing.
    const int32_t walk = engine::Animator::StringToHash("Walk");
    const int32_t speed = engine::Animator::StringToHash("Speed");
    int64_t frame = 0;
    for (auto _ : state) {
        // Frames 0 to 29 walk, 30 to 59 idle, 60 to 89 walk again. At 1/60 s a frame, 30 frames
        // are 0.5 s, which leaves room for the 0.2 blend and for the clip event at 0.4.
        bool walking = (frame++ / 30) % 2 == 0;
        for (engine::Animator* a : animators) {
            a->SetBool(walk, walking);
            a->SetFloat(speed, walking ? 1.0f : 0.0f, 0.1f, 1.0f / 60);
        }
        world.Step();
    }
    // The rate divides by the elapsed time and the inversion turns it into seconds per animator
    // per frame: 200 frames in 0.1 s are 200,000 updates, 2,000,000 a second, so 0.0000005 s or
    // 500 ns each.
    state.counters["ns_per_animator"] = benchmark::Counter(static_cast<double>(state.iterations()) * 1000,
                                                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOf1000Animators)->Unit(benchmark::kMicrosecond);

// A frame of 1,000 looping move tweens.
void BM_FrameOf1000Tweens(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < 1000; ++i) {
        engine::Transform& t = engine::GameObject::Create().GetTransform();
        // Endless loops keep all 1,000 tweens running however many iterations the library picks; a
        // finite count would let later frames run with fewer.
        engine::Tweens::Move(t, {10, 0, 0}, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (auto _ : state) world.Step();
    state.counters["ns_per_tween"] = benchmark::Counter(static_cast<double>(state.iterations()) * 1000,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOf1000Tweens)->Unit(benchmark::kMicrosecond);

// What 200 placed sources sound like to the listener.
void BM_MixerVoicesOf200Sources(benchmark::State& state) {
    engine::World world;
    auto& mixer = world.Module<engine::AudioMixer>();
    const engine::AudioClip* clip = mixer.AddClip("Engine", 2);
    engine::GameObject::Create("Listener").AddComponent<engine::AudioListener>();
    for (int i = 0; i < 200; ++i) {
        engine::GameObject& g = engine::GameObject::Create();
        // The sources stand one unit apart along x, from 0 to 199, so the mixer meets a different
        // distance for each.
        g.GetTransform().SetPosition({static_cast<float>(i), 0, 0});
        auto& s = g.AddComponent<engine::AudioSource>();
        s.SetClip(clip);
        s.spatialBlend = 1;
        s.loop = true;
        s.Play();
    }
    // The world isn't stepped here, so only the Voices call is timed; DoNotOptimize keeps the
    // compiler from dropping its unused result.
    for (auto _ : state) benchmark::DoNotOptimize(mixer.Voices());
}
BENCHMARK(BM_MixerVoicesOf200Sources)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Set before any benchmark builds its World, so that lesser log lines neither mix with the
    // results nor add console output to the timings.
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
