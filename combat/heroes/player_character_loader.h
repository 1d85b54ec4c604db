#pragma once

#include "combat/heroes/player_characters.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/scenes/prefabs.h"

namespace game::player {
class AnimationController;
class Player;
}  // namespace game::player

namespace game::combat {

class PlayerSkillController;
class WeaponController;

// Puts the hero chosen in the front end into the city's player rig: the hero's model under the
// rig's model root, its ragdoll, weapons and values on the rig's parts.
class PlayerCharacterLoader : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Hero 0 unless the front end's saved heroes say otherwise.
    void LoadCharacter();
    // Puts the main-mode hero of the index into the rig; a missing entry is logged and skipped.
    void SetZorvikCharacter(int characterIndex);

    engine::GameObject* Model() const { return model.Get(); }
    const engine::Prefab& Ragdoll() const { return ragdoll; }

    engine::Ref<player::Player> player;
    engine::Ref<combat::WeaponController> weaponController;
    engine::Ref<player::AnimationController> animationController;
    engine::Ref<PlayerSkillController> skillController;
    engine::Ref<engine::Transform> modelRoot;
    PlayerCharacters playerCharacters;

protected:
    // The weapon controller starts with slot 0 in hand.
    void Start() override;

private:
    engine::Ref<engine::GameObject> model;
    engine::Prefab ragdoll;
};

}  // namespace game::combat
