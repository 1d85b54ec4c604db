/*
 * Counts the fire of the hero's weapons and what happens to two practice dummies. Shots and hits
 * arrive through event handlers joined in AfterFrame, while launches, reloads and fallen dummies
 * are found by comparing each frame with the one before. The handlers hold a pointer to this
 * recorder, so it must not move or go away while they are joined.
 */
#include "app/recorders/combat_recorder.h"

#include <algorithm>
#include <ostream>

#include "combat/weapons/range_weapon_projectile.h"
#include "combat/weapons/ranged_weapon.h"
#include "combat/weapons/weapon.h"
#include "combat/weapons/weapon_controller.h"
#include "engine/core/game_object.h"
#include "engine/json/fields.h"
#include "items_shop/combo/combo_manager.h"
#include "player/body/hit_entity.h"
#include "player/body/player.h"

namespace app {

void CombatRecorder::AfterFrame(RecorderContext& context) {
    game::player::Player* body = context.hero.Get();
    game::combat::WeaponController* weapons = body != nullptr ? body->WeaponController() : nullptr;
    if (weapons != nullptr) {
        // Walked on every frame, so a gun put into a slot later is picked up too.
        for (const game::combat::WeaponSlot& slot : weapons->WeaponSet.Slots) {
            auto* gun = dynamic_cast<game::combat::RangedWeapon*>(slot.WeaponInstance.Get());
            if (gun == nullptr) continue;
            // The index fills the high half and the generation the low: 2 and 5 give 0x200000005.
            // A reused index with a new generation is thus a new gun, and a known one is not
            // joined twice.
            const uint64_t key = (static_cast<uint64_t>(gun->HandleIndex()) << 32) | gun->HandleGeneration();
            if (!guns_.count(key)) {
                guns_[key] = gun->AfterAttackEvent.Join([this](game::combat::Weapon& shot) {
                    ++shots_;
                    ++shotsByWeapon_[game::items_shop::WeaponNameText(shot.WeaponNameInList)];
                });
            }
            if (dynamic_cast<game::combat::RangeWeaponProjectile*>(gun) != nullptr) {
                // The first sight only stores the count. After that, 3 rounds falling to 1 adds 2
                // launches, and a refill just moves the baseline. Launches found here go into
                // shotsByWeapon_ but not into shots_.
                auto [loaded, first] = launcherLoaded_.try_emplace(key, gun->ammoInCartridgeCount);
                // Putting the launcher away empties its cartridge too: only the one in hand counts.
                if (!first && gun->ammoInCartridgeCount < loaded->second && gun == weapons->CurrentWeapon())
                    shotsByWeapon_[game::items_shop::WeaponNameText(gun->WeaponNameInList)] +=
                        loaded->second - gun->ammoInCartridgeCount;
                loaded->second = gun->ammoInCartridgeCount;
            }
            // A new entry starts as false, so a recharge lasting many frames counts once, at its
            // start.
            bool& was = recharging_[key];
            if (gun->IsRecharging && !was) ++reloads_;
            was = gun->IsRecharging;
        }
    }
    for (size_t i = 0; i < dummies_.size(); ++i) {
        const game::player::HitEntity* dummy = dummies_[i].Get();
        if (dummy != nullptr && dummy->IsDead() && !dummyDown_[i]) {
            dummyDown_[i] = true;
            ++dummiesDown_;
        }
    }
    // A later city has dummies of its own: looked for again once the last city's are gone.
    if (std::any_of(dummies_.begin(), dummies_.end(), [](const auto& d) { return bool(d); })) return;
    // The three lists go together because dummies_ and dummyDown_ share their indices. The totals
    // are kept, so two cities with two dummies each give 4 placed.
    dummies_.clear();
    dummyDown_.clear();
    dummyHits_.clear();
    for (const char* name : {"TargetDummy1", "TargetDummy2"}) {
        engine::GameObject* dummy = engine::GameObject::Find(name);
        auto* status = dummy != nullptr ? dummy->GetComponent<game::player::HitEntity>() : nullptr;
        // A name that is not found, or has no HitEntity, is passed over. While neither dummy is
        // there, the search repeats on every frame.
        if (status == nullptr) continue;
        dummies_.emplace_back(status);
        dummyDown_.push_back(false);
        ++dummiesPlaced_;
        engine::Ref<game::player::HitEntity> self(status);
        // The context is captured by reference and must outlive the subscription. The hero is
        // looked up at each hit, so hits by anyone else are ignored, even after the hero's body
        // has changed.
        dummyHits_.push_back(status->OnHitEvent.Join([this, self, &context](game::player::HitEntity* owner) {
            const game::player::HitEntity* target = self.Get();
            if (target == nullptr || owner == nullptr || owner != context.hero.Get()) return;
            if (target->LastDamageType == game::player::DamageType::MeleeHit) ++meleeHits_;
            if (target->LastDamageType == game::player::DamageType::Bullet) ++bulletHits_;
        }));
    }
}

void CombatRecorder::Write(const RecorderContext&, engine::Json& s) const {
    s["combat"] = {{"shots", shots_},
                   {"shotsByWeapon", shotsByWeapon_},
                   {"reloads", reloads_},
                   {"hits", {{"bullet", bulletHits_}, {"melee", meleeHits_}}},
                   {"dummies", {{"placed", dummiesPlaced_}, {"down", dummiesDown_}}}};
}

void CombatRecorder::Lines(const engine::Json& s, std::ostream& out) const {
    const auto& f = s["combat"];
    out << "  combat: " << f["shots"] << " shots, " << f["hits"]["bullet"] << " bullet and " << f["hits"]["melee"]
        << " melee hits, " << f["reloads"] << " reloads; dummies down " << f["dummies"]["down"] << "/"
        << f["dummies"]["placed"] << "\n";
}

}  // namespace app
