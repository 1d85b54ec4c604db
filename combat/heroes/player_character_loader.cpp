#include "combat/heroes/player_character_loader.h"

#include <string>

#include "combat/heroes/zorvik_player_character.h"
#include "combat/weapons/weapon.h"
#include "combat/weapons/weapon_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "items_shop/ab_test/ab_test_configure.h"
#include "player/body/player.h"
#include "player/movement/animation_controller.h"

namespace game::combat {

void PlayerCharacterLoader::Start() {
    if (WeaponController* weapons = weaponController.Get()) weapons->ChooseSlot(0);
}

void PlayerCharacterLoader::LoadCharacter() {
    // The front end's saved heroes pick another index once they exist; until then hero 0.
    SetZorvikCharacter(0);
}

void PlayerCharacterLoader::SetZorvikCharacter(int characterIndex) {
    const CharacterData* data = items_shop::ABTestConfigure::CfCharacter()
                                    ? playerCharacters.GetCfCharacter(characterIndex)
                                    : playerCharacters.GetZorvikToiletCharacter(characterIndex);
    if (data == nullptr || !data->character.IsSet()) {
        engine::Log::Error("PlayerCharacterLoader: no hero " + std::to_string(characterIndex));
        return;
    }
    model.Reset(engine::Instantiate(data->character, modelRoot.Get()));
    ragdoll = data->ragdoll;
    engine::GameObject* hero = model.Get();
    if (hero == nullptr) return;
    if (auto* parts = hero->GetComponentInChildren<ZorvikPlayerCharacter>(true)) {
        if (WeaponController* weapons = weaponController.Get()) {
            std::vector<WeaponSlot>& slots = weapons->WeaponSet.Slots;
            if (slots.size() > 7) slots[7].WeaponInstance = parts->LaserEyes;
            if (!slots.empty()) slots[0].WeaponInstance = parts->Unarmed;
            if (parts->wpHolders.size() < slots.size()) {
                engine::Log::Error("PlayerCharacterLoader: the hero has fewer weapon holders than the rig has slots");
            } else {
                for (size_t i = 0; i < slots.size(); ++i) slots[i].Placeholder = parts->wpHolders[i];
            }
        }
    }
    if (player::Player* body = player.Get()) {
        body->SetRootModel(hero);
        body->Ragdoll = ragdoll;
        body->SwimOffset = data->swimOffset;
    }
    if (player::AnimationController* controller = animationController.Get()) {
        controller->CharacterModel.Reset(hero);
        controller->SetUpAnimator();
    }
}

}  // namespace game::combat
