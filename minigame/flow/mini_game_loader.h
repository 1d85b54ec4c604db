#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Transform;
}

namespace game::minigame {

enum class MiniGameType { VuvuzoRazuder = 0 };
const char* MiniGameTypeName(MiniGameType type);

// The mini-game's entrance in the city: shown while today's run is not finished, it takes the
// player who walks in to the mini-game's scene, and brings the player back to its return
// point when the city loads again after the visit.
class MiniGameLoader : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Logs the day key; on a new day stamps today and opens the entrance again; the object is
    // active exactly while key is 0.
    void CheckReset();

    void OnTriggerEnter(engine::Collider& other) override;

    MiniGameType miniGameType = MiniGameType::VuvuzoRazuder;
    // The stored finished flag as read at start.
    int key = 0;
    std::string Yesterday;
    // Where the player stands in the city after a visit.
    engine::Ref<engine::Transform> returnPosition;

protected:
    void Start() override;
};

}  // namespace game::minigame
