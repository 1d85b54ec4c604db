#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine
namespace game::core {
class PoolManager;
}

namespace app {

// Finds what comes only out of the pools (police cars, the NPCs' controllers) without walking the
// World every time: when a pool manager first shows, `seen` hears every object standing then, and
// afterwards every object of each copy the pools make.
class PoolCopies {
public:
    using Seen = std::function<void(engine::GameObject&)>;

    explicit PoolCopies(Seen seen);

    // Looks for the current pool manager. Whenever it is called, everything made so far has been
    // seen.
    void Follow(const engine::World& world);

private:
    Seen seen_;
    engine::Ref<game::core::PoolManager> pools_;
    engine::Subscription copyMade_;
};

}  // namespace app
