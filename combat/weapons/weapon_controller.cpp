/*
 * Keeps one weapon in hand and routes attacks both ways between body and victim. A body first
 * records an attack, an animation moment later passes it to the weapon in hand, and the weapon's
 * callbacks return here to play effects and deal damage. Slots hold a template and a pooled live
 * instance; equipping replaces the instance, while choosing a slot only changes which instance is
 * armed. Every change of hand follows the same order: take down the old weapon, set currentWeapon,
 * arm the new one. A separate weapon list shares the hand and the arming code but keeps its own
 * index.
 */
#include "combat/weapons/weapon_controller.h"

#include "camera_controls/camera/effect_manager.h"
#include "camera_controls/camera/fire_kick.h"
#include "combat/weapons/melee_weapon.h"
#include "combat/weapons/quick_change_weapon.h"
#include "combat/weapons/ranged_weapon.h"
#include "combat/weapons/weapon.h"
#include "combat/weapons/weapon_manager.h"
#include "core/audio/base_dinamic_sound_controller.h"
#include "core/pools/pool_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/settings/settings.h"
#include "engine/ui/image.h"
#include "interface/hud/ui_game.h"
#include "items_shop/items/game_item.h"
#include "items_shop/loadout/player_store_profile.h"
#include "items_shop/shop/shop_manager.h"
#include "player/body/hit_entity.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"

namespace game::combat {

// ---- Slots ----

bool WeaponSlot::Available() const {
    const items_shop::GameItem* unlock = BuyToUnlock.Get();
    // A slot without an unlock item is open even when no shop exists; with one, a missing shop
    // manager counts as locked.
    if (unlock == nullptr) return true;
    items_shop::ShopManager* shop = items_shop::ShopManager::Instance();
    return shop != nullptr && shop->BoughtAlredy(unlock);
}

WeaponSlot* WeaponSet::GetFirstSlotOfType(WeaponSlotTypes type) {
    const int index = GetSlotIndexOfType(type);
    // The pointer leads into the Slots vector, so it must not be kept across a change of that
    // vector's size.
    return index < 0 ? nullptr : &Slots[static_cast<size_t>(index)];
}

int WeaponSet::GetSlotIndexOfType(WeaponSlotTypes type) const {
    for (size_t i = 0; i < Slots.size(); ++i) {
        if (Slots[i].WeaponSlotType == type) return static_cast<int>(i);
    }
    return -1;
}

engine::Prefab WeaponSet::WeaponInSlot(int index) const {
    // SlotIsEmpty relies on this unset prefab, so an index out of range also reads as an empty
    // slot.
    if (!Contains(index)) return {};
    return Slots[static_cast<size_t>(index)].WeaponPrefab;
}

WeaponSlot* WeaponSet::GetEmptySlotOfType(WeaponSlotTypes type) {
    for (WeaponSlot& slot : Slots) {
        if (slot.WeaponSlotType == type && !slot.WeaponPrefab.IsSet()) return &slot;
    }
    return nullptr;
}

int WeaponSet::GetEmptySlotOfTypeInt(WeaponSlotTypes type) const {
    for (size_t i = 0; i < Slots.size(); ++i) {
        const WeaponSlot& slot = Slots[i];
        // Unlike GetEmptySlotOfType, this accepts Universal slots and skips locked ones. Slot
        // order decides, not the closeness of the match: with empty, available slots Universal,
        // Main, a request for Main returns 0.
        if ((slot.WeaponSlotType == type || slot.WeaponSlotType == WeaponSlotTypes::Universal) && slot.Available() &&
            !slot.WeaponPrefab.IsSet())
            return static_cast<int>(i);
    }
    return -1;
}

// Several weapon types share a slot type: pistols and SMGs go to Additional, rifles and shotguns
// to Main.
WeaponSlotTypes WeaponController::GetTargetSlot(const Weapon* weapon) {
    if (weapon == nullptr) return WeaponSlotTypes::None;
    switch (weapon->Type) {
        case WeaponTypes::None:
            return WeaponSlotTypes::None;
        case WeaponTypes::Melee:
            return WeaponSlotTypes::Melee;
        case WeaponTypes::Pistol:
            return WeaponSlotTypes::Additional;
        case WeaponTypes::Rifle:
            return WeaponSlotTypes::Main;
        case WeaponTypes::Heavy:
            return WeaponSlotTypes::Heavy;
        case WeaponTypes::Shotgun:
            return WeaponSlotTypes::Main;
        case WeaponTypes::SMG:
            return WeaponSlotTypes::Additional;
        case WeaponTypes::LaserEyes:
            return WeaponSlotTypes::LaserEyes;
    }
    // Reached only by a type value without a case above.
    return WeaponSlotTypes::Universal;
}

// ---- Life cycle ----

void WeaponController::Initialization() {
    player.Reset(GetGameObject().GetComponent<player::Player>());
    ActivateFists();
    Owner.Reset(GetGameObject().GetComponent<player::HitEntity>());
    if (!Owner) engine::Log::Error("Can't find owner!");
    // Only a controller on a player is expected to have the widget. Others run without it, which
    // is why each use of the widget tests for null.
    if (player && !quickChangeWeapon) engine::Log::Error("AmmoText is not set");
    if (auto* sounds = GetGameObject().GetComponent<core::BaseDinamicSoundController>()) sounds->IsInGameSound = true;
    attackTargetParameters.AttackMethod = AttackMethod::None;
    if (interface::UIGame* hud = interface::UIGame::Instance()) {
        exitToMenu = hud->OnExitInMenu.Join([this] { OnExitToMenu(); });
    }
}

void WeaponController::Deinitialization() {
    // Unlike DeInitWeapon, this leaves the weapon in hand, visible and with its callbacks
    // attached.
    if (Weapon* weapon = currentWeapon.Get()) weapon->DeInit();
}

void WeaponController::OnExitToMenu() {
    player::PlayerManager* players = player::PlayerManager::Instance();
    // Each initialised controller joins the HUD event, so the ones that are not the player
    // manager's default must filter themselves out here.
    if (players != nullptr && players->DefaultWeaponController.Get() == this) Deinitialization();
}

// ---- Attack recording ----

void WeaponController::Attack() {
    if (!currentWeapon) return;
    // Nothing is fired yet; InvokedAttack does that at the animation's moment. A second record
    // before that moment replaces the first.
    attackTargetParameters.AttackMethod = AttackMethod::Attack;
}

void WeaponController::Attack(player::HitEntity* entity) {
    if (!currentWeapon) return;
    // The victim stays stored when another form of attack is recorded later, but it is read only
    // under AttackEntity.
    attackTargetParameters.Victim.Reset(entity);
    attackTargetParameters.AttackMethod = AttackMethod::AttackEntity;
}

void WeaponController::Attack(engine::Vector3 direction) {
    if (!currentWeapon) return;
    attackTargetParameters.Direction = direction;
    attackTargetParameters.AttackMethod = AttackMethod::AttackByDirection;
}

// ---- Attack moments ----

void WeaponController::InvokedAttack() {
    // The weapon is looked up now, not when the attack was recorded, so after a change in between
    // the new weapon performs it. As the record is kept, a further moment without a new record
    // repeats the same attack.
    Weapon* weapon = currentWeapon.Get();
    switch (attackTargetParameters.AttackMethod) {
        case AttackMethod::AttackEntity:
            if (weapon != nullptr) weapon->Attack(Owner.Get(), attackTargetParameters.Victim.Get());
            break;
        case AttackMethod::AttackByDirection:
            if (weapon != nullptr) weapon->Attack(Owner.Get(), attackTargetParameters.Direction);
            break;
        case AttackMethod::Attack:
            if (weapon != nullptr) weapon->Attack(Owner.Get());
            break;
        case AttackMethod::None:
            engine::Log::Error("Unsupported attack method!");
            break;
    }
}

void WeaponController::EndAttackWithWeapon() {
    if (Weapon* weapon = currentWeapon.Get()) weapon->EndAttack();
}

void WeaponController::MeleeWeaponAttack(int attackState) {
    // The cast gives null for an empty hand or a weapon of another class, and the animation's
    // moment then does nothing.
    if (auto* melee = dynamic_cast<MeleeWeapon*>(currentWeapon.Get())) melee->MeleeAttack(attackState);
}

// ---- Weapon events ----

engine::GameObject* WeaponController::SoundObject() const {
    engine::AudioSource* source = audioSource.Get();
    return source != nullptr ? &source->GetGameObject() : nullptr;
}

void WeaponController::OnPerformAttack(Weapon& weapon) {
    // The sound is played for any weapon; the flash and the camera kick need the muzzle and kick
    // data that only a RangedWeapon carries.
    weapon.PlayAttackSound(SoundObject());
    if (auto* ranged = dynamic_cast<RangedWeapon*>(&weapon)) {
        MakeShotFlash(ranged->Muzzle.Get(), ranged->ShotSfx);
        MakeShotFireKick(ranged->FireKickPower);
    }
}

void WeaponController::OnInflictDamage(Weapon& weapon, player::HitEntity* owner, player::HitEntity* victim,
                                       engine::Vector3 hitPos, engine::Vector3 hitVector, float defenceReduction) {
    if (victim == nullptr) return;
    // The multiplier applies only when a player carries a melee weapon. With 1.5 and a Damage of
    // 20 the victim gets 30; a gun with 20, or a carrier that is not a player, deals 20.
    const float multiplier = player && weapon.Archetype == WeaponArchetype::Melee ? meleeWeaponDamageMultipler : 1.0f;
    victim->OnHit(weapon.WeaponDamageType, owner, multiplier * weapon.Damage, hitPos, hitVector, defenceReduction);
}

void WeaponController::MakeShotFlash(engine::Transform* muzzle, ShotSFXType type) {
    WeaponManager* effects = WeaponManager::Instance();
    if (effects != nullptr && muzzle != nullptr) effects->StartShootSFX(*muzzle, type);
}

void WeaponController::MakeShotFireKick(float kickPower) {
    // Only the player's own shots kick the camera.
    if (dynamic_cast<player::Player*>(Owner.Get()) == nullptr) return;
    camera_controls::EffectManager* effects = camera_controls::EffectManager::Instance();
    if (effects == nullptr) return;
    auto* kick =
        dynamic_cast<camera_controls::FireKick*>(effects->Create(camera_controls::CameraEffects::Type::FireKick));
    if (kick == nullptr) return;
    kick->KickAngle = kickPower;
    kick->Play();
}

// ---- Arming ----

void WeaponController::InitWeapon() {
    // Arms whatever currentWeapon holds, so callers must take down the old weapon and assign the
    // new one first. An empty hand returns before the widget is touched.
    Weapon* weapon = currentWeapon.Get();
    if (weapon == nullptr) return;
    QuickChangeWeapon* widget = quickChangeWeapon.Get();
    if (widget != nullptr) widget->SetCurrentWeaponIcon(weapon);
    weapon->GetGameObject().SetActive(true);
    weapon->Init();
    // The callbacks capture a Ref instead of a raw pointer and test it on each call, because the
    // weapon is a separate object that can still report after this controller is gone.
    engine::Ref<WeaponController> self(this);
    weapon->PerformAttackEvent = [self](Weapon& w) {
        if (WeaponController* c = self.Get()) c->OnPerformAttack(w);
    };
    weapon->InflictDamageEvent = [self](Weapon& w, player::HitEntity* owner, player::HitEntity* victim,
                                        engine::Vector3 hitPos, engine::Vector3 hitVector, float reduction) {
        if (WeaponController* c = self.Get()) c->OnInflictDamage(w, owner, victim, hitPos, hitVector, reduction);
    };
    auto* ranged = dynamic_cast<RangedWeapon*>(weapon);
    // Only guns with no energy cost show an ammunition count. Guns that use energy fall to the
    // last branch together with melee weapons, where the text is hidden.
    if (ranged != nullptr && ranged->EnergyCost == 0) {
        ranged->AmmoChangedEvent = [self](Weapon& w) {
            WeaponController* c = self.Get();
            if (auto* gun = dynamic_cast<RangedWeapon*>(&w); c != nullptr && gun != nullptr) c->UpdateAmmoText(*gun);
        };
        ranged->RechargeStartedEvent = [self](Weapon& w) {
            WeaponController* c = self.Get();
            if (auto* gun = dynamic_cast<RangedWeapon*>(&w); c != nullptr && gun != nullptr)
                gun->PlayRechargeSound(c->SoundObject());
        };
        if (widget != nullptr) widget->SetEnableCurrentWeaponText(true);
        // Filled in at once, so the text shows this gun's count before its first ammunition
        // change.
        UpdateAmmoText(*ranged);
    } else if (widget != nullptr) {
        widget->SetEnableCurrentWeaponText(false);
    }
}

void WeaponController::DeInitWeapon(Weapon* weapon) {
    if (weapon == nullptr) return;
    // The callbacks are cut before DeInit, so an attack or hit reported during the teardown no
    // longer reaches this controller.
    weapon->PerformAttackEvent = nullptr;
    weapon->InflictDamageEvent = nullptr;
    weapon->DeInit();
    // Returns the text to its shown state; the next InitWeapon hides it again if the new weapon
    // has no count.
    if (QuickChangeWeapon* widget = quickChangeWeapon.Get()) widget->SetEnableCurrentWeaponText(true);
    weapon->GetGameObject().SetActive(false);
}

void WeaponController::ChangeWeaponIcon() {
    const Weapon* weapon = currentWeapon.Get();
    engine::Image* aim = imgAim.Get();
    // With an empty hand the aim image keeps its previous sprite.
    if (weapon == nullptr || aim == nullptr) return;
    if (weapon->Type == WeaponTypes::LaserEyes) {
        aim->SetSprite(laserIcon);
    } else if (weapon->Type == WeaponTypes::None) {
        aim->SetSprite(unarmedIcon);
    } else {
        aim->SetSprite(aimIcon);
    }
}

// ---- Slots and equipment ----

void WeaponController::ChooseSlot(int slotIndex) {
    if (WeaponSet.Locked || !WeaponSet.Contains(slotIndex)) return;
    // Must come before currentWeapon is overwritten, or the old weapon would stay visible with its
    // callbacks attached. Choosing the slot already in hand runs the same teardown and arming,
    // which is what Reload uses.
    DeInitWeapon(currentWeapon.Get());
    // An empty slot is allowed: the hand becomes null and InitWeapon does nothing.
    currentWeapon = WeaponSet.Slots[static_cast<size_t>(slotIndex)].WeaponInstance;
    InitWeapon();
    currentSlotIndex = slotIndex;
    // Only this method saves the slot. ActivateFists does not, so a fall back to the default
    // weapon leaves the player's last choice stored.
    engine::Settings::SetInt(LastUsedSlotKey, slotIndex);
    RefreshPreviews();
    ChangeWeaponIcon();
}

void WeaponController::ActivateFists() {
    if (WeaponSet.Locked) {
        const QuickChangeWeapon* widget = quickChangeWeapon.Get();
        const Weapon* weapon = currentWeapon.Get();
        // A locked set keeps its weapon. It is armed again only when the widget shows another
        // weapon's sprite, which brings icon and ammunition text back in step.
        if (widget != nullptr && weapon != nullptr && widget->GetCurrentWeaponSprite() != weapon->image) InitWeapon();
        return;
    }
    const int index = WeaponSet.GetSlotIndexOfType(WeaponSlotTypes::LaserEyes);
    if (index < 0) {
        // Every set is authored with one; without it the weapon in hand stays.
        engine::Log::Warning("WeaponController: no laser-eyes slot for the default weapon");
        return;
    }
    DeInitWeapon(currentWeapon.Get());
    currentWeapon = WeaponSet.Slots[static_cast<size_t>(index)].WeaponInstance;
    currentSlotIndex = index;
    InitWeapon();
    RefreshPreviews();
}

// The result is the item ID from the saved loadout, with 0 for nothing stored and -1 for a
// refusal. If the slot held 17 and item 23 is equipped, 17 is returned and 23 stored; a temporary
// equip also returns 17 but leaves it stored.
int WeaponController::EquipWeapon(items_shop::GameItemWeapon* weaponItem, int slotIndex, bool temporary) {
    if (WeaponSet.Locked || !WeaponSet.Contains(slotIndex) || weaponItem == nullptr) return -1;
    // The instance in this slot is about to go back to the pool, so the hand moves to the default
    // weapon first.
    if (slotIndex == currentSlotIndex) ActivateFists();
    items_shop::Loadout& loadout = items_shop::PlayerStoreProfile::CurrentLoadout();
    const std::string key = items_shop::Loadout::KeyFromWeaponSlot(slotIndex);
    const auto stored = loadout.Weapons.find(key);
    // Read before the next statement overwrites the entry.
    const int previous = stored != loadout.Weapons.end() ? stored->second : 0;
    if (!temporary) loadout.Weapons[key] = weaponItem->ID;
    WeaponSet.Slots[static_cast<size_t>(slotIndex)].WeaponPrefab = weaponItem->Weapon;
    Weapon* instance = UpdateWeaponSlotPlaceholder(slotIndex);
    if (auto* ranged = dynamic_cast<RangedWeapon*>(instance)) {
        const bool glock =
            ranged->Type == WeaponTypes::Pistol && ranged->WeaponNameInList == items_shop::WeaponNameList::Glock;
        // A Glock pistol never runs on finite ammunition. Any other gun does when equipped for
        // good and does not when temporary.
        ranged->IsFiniteAmmo = glock ? false : !temporary;
    } else if (dynamic_cast<MeleeWeapon*>(instance) != nullptr) {
        // A new melee instance has not received the player's stats yet.
        UpdatePlayerStats();
    }
    if (!temporary) items_shop::PlayerStoreProfile::SaveLoadout();
    return previous;
}

Weapon* WeaponController::UpdateWeaponSlotPlaceholder(int slotIndex) {
    if (!WeaponSet.Contains(slotIndex)) return nullptr;
    WeaponSlot& slot = WeaponSet.Slots[static_cast<size_t>(slotIndex)];
    core::PoolManager* pools = core::PoolManager::Instance();
    // Checked before anything is changed, so without a pool manager the slot keeps its old
    // instance.
    if (pools == nullptr) {
        engine::Log::Error("WeaponController: no pool manager for the weapon of slot " + std::to_string(slotIndex));
        return nullptr;
    }
    // The old instance is returned before a new one is taken, and the reference is cleared so that
    // an unset template leaves the slot truly empty.
    if (Weapon* old = slot.WeaponInstance.Get()) pools->ReturnToPool(&old->GetGameObject());
    slot.WeaponInstance.Reset();
    if (slot.WeaponPrefab.IsSet()) {
        engine::GameObject& made = pools->GetFromPool(slot.WeaponPrefab);
        engine::Transform& t = made.GetTransform();
        engine::GameObject* placeholder = slot.Placeholder.Get();
        // Without a placeholder the weapon hangs directly on the controller's own object.
        t.SetParent(placeholder != nullptr ? &placeholder->GetTransform() : &GetTransform(), false);
        // Pooled objects can carry a pose from earlier use, so the local transform is set anew
        // after parenting.
        t.SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
        t.SetLocalPosition({0, 0, 0});
        t.SetLocalScale({1, 1, 1});
        slot.WeaponInstance.Reset(made.GetComponent<Weapon>());
        if (!slot.WeaponInstance) engine::Log::Error("WeaponController: " + slot.WeaponPrefab.name + " has no weapon");
        // The instance waits hidden in its slot until InitWeapon activates it.
        made.SetActive(false);
    }
    // The new or removed instance may be a neighbour of the slot in hand, so the side previews are
    // searched again.
    RefreshPreviews();
    ChangeWeaponIcon();
    return slot.WeaponInstance.Get();
}

void WeaponController::UnEquipWeapon(int slotIndex) {
    if (WeaponSet.Locked || !WeaponSet.Contains(slotIndex)) return;
    // As in EquipWeapon, the hand lets go of the instance before it returns to the pool.
    if (slotIndex == currentSlotIndex) ActivateFists();
    // Zero is the same value EquipWeapon reports for a slot with nothing stored. Unlike equipping,
    // this has no temporary form and the loadout is saved each time.
    items_shop::PlayerStoreProfile::CurrentLoadout().Weapons[items_shop::Loadout::KeyFromWeaponSlot(slotIndex)] = 0;
    WeaponSlot& slot = WeaponSet.Slots[static_cast<size_t>(slotIndex)];
    slot.WeaponPrefab = {};
    if (Weapon* old = slot.WeaponInstance.Get()) {
        if (core::PoolManager* pools = core::PoolManager::Instance()) pools->ReturnToPool(&old->GetGameObject());
    }
    slot.WeaponInstance.Reset();
    items_shop::PlayerStoreProfile::SaveLoadout();
}

int WeaponController::LastUsedSlotIndex() {
    // -1 stands for no saved choice, and ChooseLastWeapon tests for it.
    return engine::Settings::GetInt(LastUsedSlotKey, -1);
}

void WeaponController::ChooseLastWeapon() {
    if (items_shop::ShopManager* shop = items_shop::ShopManager::Instance()) {
        for (const engine::Ref<items_shop::GameItemWeapon>& owned : {item, item2}) {
            items_shop::GameItemWeapon* weapon = owned.Get();
            // Items already owned are skipped, so calling this again grants nothing twice.
            if (weapon != nullptr && !shop->BoughtAlredy(weapon)) shop->Give(weapon, true);
        }
    }
    const int last = LastUsedSlotIndex();
    // The saved slot may have been emptied since, so its template is tested too: a saved 3 with no
    // weapon in it falls back to slot 2.
    if (last != -1 && WeaponSet.Contains(last) && WeaponSet.Slots[static_cast<size_t>(last)].WeaponPrefab.IsSet()) {
        ChooseSlot(last);
    } else {
        ChooseSlot(2);
    }
}

void WeaponController::SetFreeWeapons() {
    // The list starts at slot 1: entry 0 goes to slot 1, entry 1 to slot 2, and slot 0 is left
    // alone. EquipWeapon refuses null entries and surplus ones, and the temporary flag keeps the
    // saved loadout unchanged.
    for (size_t i = 0; i < freeWeapons.size(); ++i) EquipWeapon(freeWeapons[i].Get(), static_cast<int>(i) + 1, true);
    ChooseSlot(2);
}

void WeaponController::CheckReloadOnWakeUp() {
    auto* ranged = dynamic_cast<RangedWeapon*>(currentWeapon.Get());
    // Tests the loaded cartridge, not the total ammunition, and goes straight to the finishing
    // step of the reload.
    if (ranged != nullptr && ranged->AmmoInCartridgeCount() <= 0) ranged->RechargeFinish();
}

void WeaponController::HideWeapon() {
    // Only the object is switched off. The weapon remains the current one with its callbacks, so
    // ShowWeapon needs no new arming.
    if (Weapon* weapon = currentWeapon.Get()) weapon->GetGameObject().SetActive(false);
}

void WeaponController::ShowWeapon() {
    if (Weapon* weapon = currentWeapon.Get()) weapon->GetGameObject().SetActive(true);
}

void WeaponController::UpdatePlayerStats() {
    player::Player* body = player.Get();
    if (body == nullptr) return;
    meleeWeaponDamageMultipler = body->stats.GetPlayerStat(player::StatsList::MeleeWeaponDamage);
    // Slot 1 is taken as the melee slot; if it is empty or holds another kind of weapon, the cast
    // fails and only the multiplier is updated.
    if (WeaponSet.Contains(1)) {
        if (auto* melee = dynamic_cast<MeleeWeapon*>(WeaponSet.Slots[1].WeaponInstance.Get())) melee->UpdateStats(body);
    }
}

void WeaponController::UpdateAmmoText(RangedWeapon& weapon) {
    QuickChangeWeapon* widget = quickChangeWeapon.Get();
    // The text belongs to the player's HUD, so guns of other owners must not write to it.
    if (widget == nullptr || dynamic_cast<player::Player*>(Owner.Get()) == nullptr) return;
    widget->SetCurrentWeaponAmmo(weapon.AmmoCountText());
}

void WeaponController::UpdateAmmoText() {
    if (auto* ranged = dynamic_cast<RangedWeapon*>(currentWeapon.Get())) UpdateAmmoText(*ranged);
}

int WeaponController::NextSlotWithWeapon(bool right) const {
    const int count = static_cast<int>(WeaponSet.Slots.size());
    const Weapon* current = currentWeapon.Get();
    // Stopping before count keeps the search from coming back round to the current slot. With one
    // slot or none the loop does not run and the result is -1.
    for (int step = 1; step < count; ++step) {
        // The remainder of a negative number is negative in C++, so count is added and the
        // remainder taken again. From slot 0 of 5 to the left: -1 % 5 is -1, plus 5 is 4, so slot
        // 4 comes next.
        const int index = ((currentSlotIndex + (right ? step : -step)) % count + count) % count;
        const Weapon* weapon = WeaponSet.Slots[static_cast<size_t>(index)].WeaponInstance.Get();
        // Slots without a live instance are passed over.
        if (weapon != nullptr && weapon != current) return index;
    }
    return -1;
}

void WeaponController::ChangeWeapon(bool right) {
    const int index = NextSlotWithWeapon(right);
    if (index < 0) {
        engine::Log::Info("WeaponController: no other weapon to change to");
        return;
    }
    ChooseSlot(index);
    // The animation name follows the direction of the search, after ChooseSlot has already
    // refreshed icon and previews.
    if (QuickChangeWeapon* widget = quickChangeWeapon.Get()) widget->Play(right ? "Right" : "Left");
}

void WeaponController::PlayLoadWeaponAnim() {
    if (QuickChangeWeapon* widget = quickChangeWeapon.Get()) widget->Play("Select");
}

void WeaponController::SetUI(Weapon* weapon, bool isRight) {
    if (QuickChangeWeapon* widget = quickChangeWeapon.Get()) widget->SetWeaponUI(isRight, weapon);
}

void WeaponController::GetLeftWeapon() {
    if (!quickChangeWeapon) return;
    // Uses the same search as ChangeWeapon, so the weapon previewed on a side is the one a change
    // to that side picks. When nothing is found the preview is left as it was.
    const int index = NextSlotWithWeapon(false);
    if (index >= 0) SetUI(WeaponSet.Slots[static_cast<size_t>(index)].WeaponInstance.Get(), false);
}

void WeaponController::GetRightWeapon() {
    if (!quickChangeWeapon) return;
    const int index = NextSlotWithWeapon(true);
    if (index >= 0) SetUI(WeaponSet.Slots[static_cast<size_t>(index)].WeaponInstance.Get(), true);
}

void WeaponController::RefreshPreviews() {
    GetLeftWeapon();
    GetRightWeapon();
}

// ---- The list-based selection ----

void WeaponController::GetWeapon(int index) {
    if (Weapons.empty()) {
        engine::Log::Info("WeaponController: the weapon list is empty");
        return;
    }
    const int size = static_cast<int>(Weapons.size());
    // Any index is wrapped into the list: with 3 weapons, -1 becomes 2 and 4 becomes 1.
    currentWeaponIndex = (index % size + size) % size;
    // Only selects; the old weapon is not taken down and the new one is not armed. InitWeapon(int)
    // adds both steps around this call.
    currentWeapon = Weapons[static_cast<size_t>(currentWeaponIndex)];
}

void WeaponController::InitWeapon(int index) {
    // Needs the old currentWeapon, so it has to run before GetWeapon replaces it.
    DeInitWeapon(currentWeapon.Get());
    GetWeapon(index);
    InitWeapon();
}

void WeaponController::SwitchWeapon(bool right) {
    const int size = static_cast<int>(Weapons.size());
    // With fewer than two weapons a switch would only arm the same one again.
    if (size < 2) return;
    currentWeaponIndex = ((currentWeaponIndex + (right ? 1 : -1)) % size + size) % size;
    InitWeapon(currentWeaponIndex);
}

void WeaponController::GetWeapon(const std::string& name) {
    // A name that matches nothing selects the first entry. An empty list leaves the hand
    // unchanged, and as with the index form nothing is armed here.
    int found = 0;
    for (size_t i = 0; i < Weapons.size(); ++i) {
        const Weapon* weapon = Weapons[i].Get();
        if (weapon != nullptr && weapon->GetGameObject().Name() == name) {
            found = static_cast<int>(i);
            break;
        }
    }
    if (Weapons.empty()) return;
    currentWeaponIndex = found;
    currentWeapon = Weapons[static_cast<size_t>(found)] ? Weapons[static_cast<size_t>(found)] : Weapons[0];
}

bool WeaponController::ActivateWeaponByType(WeaponArchetype archetype) {
    // A list with a single weapon is refused even when that weapon has the wanted archetype.
    if (Weapons.size() < 2) return false;
    for (size_t i = 0; i < Weapons.size(); ++i) {
        Weapon* weapon = Weapons[i].Get();
        if (weapon == nullptr || weapon->Archetype != archetype) continue;
        if (archetype == WeaponArchetype::Ranged) {
            auto* ranged = dynamic_cast<RangedWeapon*>(weapon);
            // A gun without ammunition is passed over, and the search goes on to the next weapon
            // of the archetype.
            if (ranged == nullptr || ranged->AmmoCount() <= 0) continue;
        }
        InitWeapon(static_cast<int>(i));
        // True means that a match was armed, which includes the weapon that was already in hand.
        return true;
    }
    return false;
}

void WeaponController::AddWeaponInList(Weapon* weapon) {
    for (const auto& w : Weapons) {
        // Compared by object, so two separate weapons of the same kind can both be listed.
        if (w.Get() == weapon) return;
    }
    Weapons.emplace_back(weapon);
}

void WeaponController::RemoveWeaponFromList(Weapon* weapon) {
    for (size_t i = 0; i < Weapons.size(); ++i) {
        if (Weapons[i].Get() != weapon) continue;
        // Runs before the erase because ActivateWeaponByType needs two entries. For a gun and a
        // knife, removing the gun first arms the knife while both still count.
        ActivateWeaponByType(WeaponArchetype::Melee);
        Weapons.erase(Weapons.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

}  // namespace game::combat
