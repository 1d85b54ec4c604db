#pragma once

#include "player/body/hit_entity.h"

namespace engine {
class GameObject;
}

namespace game::player {
class Player;
}

namespace game::vehicles {
class DummyDriver;
}

namespace game::city {

// The hit box of whoever drives a vehicle: the player or a seated dummy driver. Hits on the
// player's seat go to the player's body; its death is the player's death in the vehicle.
class DriverStatus : public player::HitEntity {
public:
    using HitEntity::HitEntity;

    // Full health, alive, registered, armoured when not vulnerable; a player driver lends its
    // health, defence and faction, a dummy driver its NPC template's. An attack by the player's
    // faction may be a crime; the player's seat passes its hits to the player.
    void Init(engine::GameObject& originalDriverGO, bool Vulnerable);
    void OnHit(player::DamageType damageType, player::HitEntity* owner, float damage, engine::Vector3 hitPos,
               engine::Vector3 hitVector, float defenceReduction = 0) override;
    void OnDie() override;

    bool IsPlayer = false;
    bool InArmoredVehicle = false;
    // The body this box stands for.
    engine::Ref<engine::GameObject> originalDriver;
    engine::Ref<vehicles::DummyDriver> dummyDriver;
    engine::Ref<player::Player> playerScript;
};

}  // namespace game::city
