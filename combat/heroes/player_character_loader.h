#pragma once

#include "combat/heroes/player_characters.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/scenes/prefabs.h"

namespace engine {
class Image;
}

namespace game::camera_controls {
class CameraManager;
}

namespace game::frontend {
class Transformer;
class TransformerTransforming;
}  // namespace game::frontend

namespace game::items_shop {
class StuffHelper;
}

namespace game::player {
class AnimationController;
class Player;
class Rope;
}  // namespace game::player

namespace game::combat {

class PlayerSkillController;
class WeaponController;

// Puts the hero chosen in the front end into the city's player rig: the hero's model under the
// rig's model root, rewired to the rig's weapons, clothing anchors, rope, body, animation and
// skills.
class PlayerCharacterLoader : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Hero 0 until the front end's saved heroes are there; then hero 2 in a store-review build,
    // else the hero in use.
    void LoadCharacter();
    // Puts the main-mode hero of the index into the rig. A missing or broken entry is logged and
    // the main set's first hero is loaded instead.
    void SetZorvikCharacter(int characterIndex);
    // Puts the robot hero of the index (of the other set) into the rig; a missing entry is logged
    // and skipped.
    void SetTransformerCharacter(int characterIndex);

    engine::GameObject* Model() const { return model.Get(); }
    const engine::Prefab& Ragdoll() const { return ragdoll; }
    frontend::TransformerTransforming* TransformerTransforming() const { return transformerTransforming.Get(); }

    engine::Ref<player::Player> player;
    engine::Ref<combat::WeaponController> weaponController;
    engine::Ref<items_shop::StuffHelper> stuffHelper;
    engine::Ref<player::AnimationController> animationController;
    engine::Ref<PlayerSkillController> skillController;
    engine::Ref<player::Rope> rope;
    engine::Ref<frontend::Transformer> transformer;
    engine::Ref<camera_controls::CameraManager> cameraManager;
    engine::Ref<engine::Image> transformIcon;
    CharacterData characterData;
    engine::Ref<engine::Transform> modelRoot;
    engine::Ref<engine::Transform> robotTransformingRoot;
    PlayerCharacters playerCharacters;

protected:
    // The weapon controller starts with slot 0 in hand.
    void Start() override;

private:
    // The hero's model under the model root and the rig rewired to it; false (logged, nothing
    // changed) when the entry, its model, the model's naming component or its weapon holders
    // are missing.
    bool PutZorvikCharacter(const CharacterData* data, int characterIndex);

    engine::Ref<engine::GameObject> model;
    engine::Prefab ragdoll;
    engine::Ref<frontend::TransformerTransforming> transformerTransforming;
};

}  // namespace game::combat
