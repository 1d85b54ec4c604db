#include "items_shop/items/game_item.h"

#include "combat/weapons/ammo_manager.h"
#include "combat/weapons/weapon.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace game::items_shop {

const combat::Weapon* GameItemWeapon::WeaponTemplate() const {
    if (!templateCopy && Weapon.IsSet()) {
        // Made under an inactive holder, so the copy never wakes up.
        engine::GameObject& holder = engine::GameObject::Create("WeaponTemplate");
        holder.SetActive(false);
        holder.GetTransform().SetParent(&GetTransform(), false);
        if (engine::GameObject* copy = engine::Instantiate(Weapon, &holder.GetTransform())) {
            templateCopy.Reset(copy->GetComponent<combat::Weapon>());
        }
    }
    return templateCopy.Get();
}

void GameItemAmmo::Init() {
    if (combat::AmmoManager* ammo = combat::AmmoManager::Instance()) ammo->CreateContainer(this);
}

}  // namespace game::items_shop
