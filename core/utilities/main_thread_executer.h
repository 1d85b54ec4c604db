#pragma once

#include <deque>
#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"

namespace game::core {

// Runs queued callbacks on the main thread, a few per frame; one instance across scene loads.
class MainThreadExecuter : public engine::Behaviour {
public:
    using Runnable = std::function<void()>;

    explicit MainThreadExecuter(engine::GameObject& owner) : Behaviour(owner) {}

    static MainThreadExecuter* Instance() { return engine::Instance<MainThreadExecuter>::Get(); }
    static MainThreadExecuter* InstanceOrNull() { return engine::Instance<MainThreadExecuter>::Get(); }
    static bool InstanceExists() { return engine::Instance<MainThreadExecuter>::Exists(); }
    // Queues a callback (main thread only).
    void Run(Runnable runnable);

    int RunsPerFrame = 5;

protected:
    void Awake() override;
    void Update() override;

private:
    std::deque<Runnable> queue_;
};

}  // namespace game::core
