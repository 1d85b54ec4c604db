/*
 * Builds the chosen hero's model under the player rig and points the rig's weapons, rope, body,
 * animation and skills at the parts that model names. LoadCharacter picks an index,
 * SetZorvikCharacter turns it into an entry and PutZorvikCharacter does the work, reporting
 * failure so that a fallback hero can be tried. SetTransformerCharacter is a separate way in for
 * robot heroes, which also need a transforming rig and vehicle data, and it has no fallback. Rig
 * parts are optional: a missing one is skipped.
 */
#include "combat/heroes/player_character_loader.h"

#include <string>

#include "camera_controls/camera/camera_manager.h"
#include "combat/heroes/transformer_player_character.h"
#include "combat/heroes/zorvik_player_character.h"
#include "combat/skills/player_skill_controller.h"
#include "combat/weapons/melee_weapon.h"
#include "combat/weapons/weapon.h"
#include "combat/weapons/weapon_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "frontend/menu/data_manager.h"
#include "frontend/transformer/transformer.h"
#include "frontend/transformer/transformer_transforming.h"
#include "items_shop/ab_test/ab_test_configure.h"
#include "items_shop/stuff/stuff_helper.h"
#include "player/body/player.h"
#include "player/movement/animation_controller.h"
#include "player/movement/rope.h"

namespace game::combat {

// Slot 0 is the one both hero setups fill with the model's Unarmed weapon.
void PlayerCharacterLoader::Start() {
    if (WeaponController* weapons = weaponController.Get()) weapons->ChooseSlot(0);
}

void PlayerCharacterLoader::LoadCharacter() {
    // Index 0 stays in force when the data manager is not initialized.
    int index = 0;
    if (frontend::DataManager::isInitialized()) {
        // A store-review build always plays hero 2, whatever the user chose.
        index = items_shop::ABTestConfigure::IsPreview()
                    ? 2
                    : frontend::DataManager::Instance()->data_User.CurrentIdTransformerSelected();
    }
    SetZorvikCharacter(index);
}

void PlayerCharacterLoader::SetZorvikCharacter(int characterIndex) {
    // The flag selects which set the index is looked up in, so the same number can mean different
    // heroes.
    const CharacterData* data = items_shop::ABTestConfigure::CfCharacter()
                                    ? playerCharacters.GetCfCharacter(characterIndex)
                                    : playerCharacters.GetZorvikToiletCharacter(characterIndex);
    if (PutZorvikCharacter(data, characterIndex)) return;
    // A remote flag can pick a set or hero the build does not hold: the main set's first hero
    // still gives the city a playable body.
    const CharacterData* fallback =
        playerCharacters.zorvikToiletCharacters.empty() ? nullptr : &playerCharacters.zorvikToiletCharacters.front();
    // Compared by address: when the failed entry is already the main set's first, a second try
    // would only repeat the failure.
    if (fallback == nullptr || fallback == data) {
        engine::Log::Error("PlayerCharacterLoader: no hero to fall back on");
        return;
    }
    engine::Log::Error("PlayerCharacterLoader: loading the main set's first hero instead of hero " +
                       std::to_string(characterIndex));
    // The index passed here serves only the log messages, so it names the hero really being
    // loaded.
    PutZorvikCharacter(fallback, fallback->Index);
}

// All checks come before the first change to the loader or the rig, so a false result leaves both
// as they were and the caller can try another entry.
bool PlayerCharacterLoader::PutZorvikCharacter(const CharacterData* data, int characterIndex) {
    const std::string hero = "PlayerCharacterLoader: hero " + std::to_string(characterIndex);
    if (data == nullptr || !data->character.IsSet()) {
        engine::Log::Error(hero + " has no entry or no model");
        return false;
    }
    engine::GameObject* made = engine::Instantiate(data->character, modelRoot.Get());
    if (made == nullptr) {
        engine::Log::Error(hero + ": its model could not be made");
        return false;
    }
    ZorvikPlayerCharacter* parts = made->GetComponentInChildren<ZorvikPlayerCharacter>(true);
    WeaponController* weapons = weaponController.Get();
    // Without a weapon controller the count is 0, and a model with any number of holders passes
    // the check below.
    const size_t slotCount = weapons != nullptr ? weapons->WeaponSet.Slots.size() : 0;
    if (parts == nullptr || parts->wpHolders.size() < slotCount) {
        engine::Log::Error(hero + (parts == nullptr ? " has no part names on its model"
                                                    : " has fewer weapon holders than the rig has slots"));
        // The rejected model is removed at once, before the caller puts a fallback under the same
        // root.
        engine::DestroyImmediate(made);
        return false;
    }

    model.Reset(made);
    ragdoll = data->ragdoll;
    if (weapons != nullptr) {
        std::vector<WeaponSlot>& slots = weapons->WeaponSet.Slots;
        // Slot 7 exists only with at least eight slots, hence the size test. The holder loop below
        // needs none, because the earlier check ensured one holder per slot: eight slots need
        // wpHolders 0 to 7.
        if (slots.size() > 7) slots[7].WeaponInstance = parts->LaserEyes;
        if (!slots.empty()) slots[0].WeaponInstance = parts->Unarmed;
        for (size_t i = 0; i < slots.size(); ++i) slots[i].Placeholder = parts->wpHolders[i];
    }
    // The rig keeps its default clothes; every anchor comes from the model.
    if (items_shop::StuffHelper* anchors = stuffHelper.Get())
        static_cast<items_shop::StuffAnchors&>(*anchors) = parts->stuffHelper;
    if (player::Rope* line = rope.Get()) line->HookPlaceholder = parts->HookPlaceHolder;
    if (player::Player* body = player.Get()) {
        body->SetRootModel(made);
        body->Ragdoll = ragdoll;
        body->SwimOffset = data->swimOffset;
    }
    // The controller gets the new model before SetUpAnimator runs, so the setup does not start
    // from the previous one.
    if (player::AnimationController* controller = animationController.Get()) {
        controller->CharacterModel.Reset(made);
        controller->SetUpAnimator();
    }
    if (PlayerSkillController* skills = skillController.Get()) skills->SetupSkills(data->skills);
    return true;
}

// Looks only in the Cf set, whatever the remote flag says. A missing entry or model is logged and
// ends the call before anything is built.
void PlayerCharacterLoader::SetTransformerCharacter(int characterIndex) {
    const CharacterData* data = playerCharacters.GetCfCharacter(characterIndex);
    if (data == nullptr || !data->character.IsSet()) {
        engine::Log::Error("PlayerCharacterLoader: no robot hero " + std::to_string(characterIndex));
        return;
    }
    // The transforming rig is a second object under its own root, made beside the hero's model. If
    // it or its component is missing the reference becomes null, and the robot later gets no car
    // model and an empty collider.
    engine::GameObject* rig = engine::Instantiate(data->transformerTransforming, robotTransformingRoot.Get());
    transformerTransforming.Reset(rig != nullptr ? rig->GetComponentInChildren<frontend::TransformerTransforming>(true)
                                                 : nullptr);
    engine::GameObject* made = engine::Instantiate(data->character, modelRoot.Get());
    model.Reset(made);
    ragdoll = data->ragdoll;
    TransformerPlayerCharacter* parts =
        made != nullptr ? made->GetComponentInChildren<TransformerPlayerCharacter>(true) : nullptr;
    if (parts == nullptr) {
        engine::Log::Error("PlayerCharacterLoader: robot hero " + std::to_string(characterIndex) +
                           " has no part names on its model");
        return;
    }
    if (WeaponController* weapons = weaponController.Get()) {
        std::vector<WeaponSlot>& slots = weapons->WeaponSet.Slots;
        if (slots.size() > 7) slots[7].WeaponInstance = parts->Laser;
        if (!slots.empty()) slots[0].WeaponInstance.Reset(parts->Unarmed.Get());
        // Every slot shares the robot's single weapon holder, unlike the other heroes, whose slots
        // each have their own.
        for (WeaponSlot& slot : slots) slot.Placeholder = parts->weaponHolder;
    }
    if (player::Rope* line = rope.Get()) line->HookPlaceholder = parts->HookPlaceHolder;
    player::Player* body = player.Get();
    if (body != nullptr) {
        body->SetRootModel(made);
        body->Ragdoll = ragdoll;
        // Marks the body as a robot and hands it the rig's Transformer, along with the entry's
        // keys for this model's metarig and hips.
        body->IsTransformer = true;
        body->Transformer = transformer;
        body->transformerMetarigKey = data->metarigKey;
        body->transformerHipsKey = data->hipsKey;
    }
    // The component is switched on here and then given both forms: the robot model just made and
    // the car model from the transforming rig. The times for changing each way come from the
    // hero's entry.
    if (frontend::Transformer* robot = transformer.Get()) {
        robot->SetEnabled(true);
        robot->UseTransformerTransforming = true;
        robot->transformerTransforming = transformerTransforming;
        robot->robotModel.Reset(made);
        frontend::TransformerTransforming* transforming = transformerTransforming.Get();
        robot->transformationModel.Reset(transforming != nullptr ? transforming->GetCarModel() : nullptr);
        robot->transformationCollider =
            transforming != nullptr ? transforming->transformingCollider : engine::Ref<engine::Collider>();
        robot->isPlayer = true;
        robot->carPrefab = data->carPrefab;
        robot->timeToTransformationToTransport = data->transformingToTransportTime;
        robot->timeToTransformationToRobot = data->transformingToRobotTime;
    }
    if (engine::Image* icon = transformIcon.Get()) icon->SetSprite(data->transformIcon);
    if (player::AnimationController* controller = animationController.Get()) {
        // The height differs per hero, so it is taken from the entry and set before the animator
        // is set up.
        controller->SetOriginHeight(data->colliderHeight);
        controller->CharacterModel.Reset(made);
        controller->SetUpAnimator();
    }
    if (body != nullptr) body->SwimOffset = data->swimOffset;
    // A copy of the whole entry is kept, so later changes to the character list do not reach it.
    characterData = *data;
    if (camera_controls::CameraManager* cameras = cameraManager.Get()) {
        // Only the mode the camera manager activates on start receives the hero's offset; other
        // modes are not touched here.
        if (camera_controls::CameraMode* start = cameras->ActivateModeOnStart.Get())
            start->targetOffset = data->cameraOffset;
    }
    if (PlayerSkillController* skills = skillController.Get()) skills->SetupSkills(data->skills);
}

}  // namespace game::combat
