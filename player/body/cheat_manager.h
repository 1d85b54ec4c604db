#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace game::interface {
class MiniMap;
}

namespace game::player {

class Player;

// The development builds' panel of cheats; a shipped build neither shows it nor runs them.
class CheatManager : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    void AddExperience();
    void AddHealth();
    void ResetStamina();
    void AddMoney();
    void AddGems();
    void GetWeapon();
    void CompleteTask() {}
    // Teleports the hero to the ground under the mini-map's user mark.
    void Teleport();

    engine::Ref<engine::GameObject> cheatPanel;
    int expForAdd = 1000000;
    int healthForAdd = 1000000;
    int staminaForAdd = 1000000;
    int moneyForAdd = 1000000;
    int GemsForAdd = 10000;
    engine::Ref<Player> player;
    engine::Ref<interface::MiniMap> miniMap;

protected:
    void Awake() override;
    void Start() override;

private:
    bool Allowed() const;
};

}  // namespace game::player
