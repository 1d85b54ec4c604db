#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::minigame {

enum class MiniGameType { VuvuzoRazuder = 0 };
const char* MiniGameTypeName(MiniGameType type);

// The mini-game's entrance in the city: shown while today's run is not finished, it takes the
// player who walks in to the mini-game's scene, and brings the player back to its return
// point when the city loads again after the visit.
//
// Its trigger is the area within radius of it, tested against the player's position each
// frame rather than a physics body: a body added to the city, even far off, changes the order
// in which the solver meets the others and so the rest of the play.
class MiniGameLoader : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Logs the day key; on a new day stamps today and opens the entrance again; the object is
    // active exactly while key is 0.
    void CheckReset();

    // The player came into the area: the play event, then the switch to the mini-game.
    void OnPlayerEnter();

    MiniGameType miniGameType = MiniGameType::VuvuzoRazuder;
    // The stored finished flag as read at start.
    int key = 0;
    std::string Yesterday;
    // Where the player stands in the city after a visit.
    engine::Ref<engine::Transform> returnPosition;
    // How far from the entrance the player counts as inside (metres, on the ground plane).
    float radius = 2;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::GameObject> player_;
    bool inside_ = false;
    bool returning_ = false;
};

}  // namespace game::minigame
