/*
 * Times power-ups: an active item runs down RemainingDuration, and a cooldown is measured from
 * cdStartTime. Activate and Deactivate keep isActive in step with the shared
 * StuffManager::ActivePowerUps list, while FixedUpdate counts down and ends the run at zero. The
 * remaining time and the cooldown start are saved in the profile under keys made from the item ID,
 * and UpdateItem reads them back. GameItemPlayerChanger adds a swap of the player body and stops
 * other running changers when it starts.
 */
#include "items_shop/items/game_item_power_up.h"

#include <algorithm>
#include <string>

#include "core/utilities/time_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "engine/time/time.h"
#include "items_shop/shop/shop_manager.h"
#include "items_shop/stuff/stuff_manager.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"
#include "player/movement/animation_controller.h"

namespace game::items_shop {

namespace {
// File times count in steps of 100 ns, ten million to the second.
constexpr int64_t kTicksPerSecond = 10'000'000;
}

void GameItemPowerUp::Awake() {
    // Frozen while the shop is open; joining never replaces the shop's other listeners.
    if (ShopManager* shop = ShopManager::Instance()) {
        shopOpening = shop->ShopOpeningEvent.Join([this] { Pause(); });
        shopClosing = shop->ShopCloseningEvent.Join([this] { Continue(); });
    }
}

bool GameItemPowerUp::CanBeEquiped() const {
    // Remaining time wins over the cooldown: a power-up stopped early with 20 left can be equipped
    // again at once.
    if (RemainingDuration > 0) return true;
    return !core::TimeManager::OnCoolDown(cdStartTime, Cooldawn);
}

void GameItemPowerUp::KeySlots() {
    // The keys contain the ID, so the slots are keyed again when it differs from the one they were
    // made for.
    if (durationSlot.HasKey() && slotsID == ID) return;
    slotsID = ID;
    durationSlot.SetKey(durationStorePrefix + std::to_string(ID));
    cdStartSlot.SetKey(cdStartStorePrefix + std::to_string(ID));
}

void GameItemPowerUp::StoreDuration() {
    KeySlots();
    durationSlot.Store(RemainingDuration);
}

void GameItemPowerUp::StoreCdStart() {
    KeySlots();
    cdStartSlot.Store(cdStartTime);
}

void GameItemPowerUp::UpdateItem() {
    ShopManager* shop = ShopManager::Instance();
    if (shop == nullptr || !shop->BoughtAlredy(this)) return;
    cdStartTime = core::BaseProfile::ResolveValue<int64_t>(cdStartStorePrefix + std::to_string(ID), cdStartTime);
    RemainingDuration =
        core::BaseProfile::ResolveValue<int32_t>(durationStorePrefix + std::to_string(ID), RemainingDuration);
    RemainingCooldawn = core::TimeManager::RemainingCooldawn(cdStartTime, Cooldawn);
    // Refilled only when idle and cooled down; a refill during a run would give back the time
    // already used.
    if (!isActive && !core::TimeManager::OnCoolDown(cdStartTime, Cooldawn)) ResetDuration();
}

void GameItemPowerUp::ResetDuration() {
    ShopManager* shop = ShopManager::Instance();
    const int32_t owned = shop != nullptr ? shop->GetBIValue(ID, ShopVariables.gemPrice) : 0;
    // A Duration of 30 with 2 owned gives 60. Without a shop the count is 0, and 0 is what gets
    // stored.
    RemainingDuration = Duration * owned;
    StoreDuration();
}

void GameItemPowerUp::OnBuy() {
    // Placed a full cooldown in the past, so a fresh purchase does not have to wait: a Cooldawn of
    // 60 moves it back 600,000,000 ticks.
    cdStartTime = core::TimeManager::NowFileTime() - Cooldawn * kTicksPerSecond;
    ResetDuration();
    StoreCdStart();
}

void GameItemPowerUp::Activate() {
    if (isActive) return;
    isActive = true;
    StuffManager::ActivePowerUps().emplace_back(this);
}

void GameItemPowerUp::Deactivate() {
    if (!isActive) return;
    // The cooldown counts from the end of the run, whether the time ran out or it was stopped
    // early.
    cdStartTime = core::TimeManager::NowFileTime();
    StoreCdStart();
    StoreDuration();
    isActive = false;
    auto& active = StuffManager::ActivePowerUps();
    active.erase(std::remove_if(active.begin(), active.end(),
                                [this](const engine::Ref<GameItemPowerUp>& p) { return p.Get() == this; }),
                 active.end());
}

void GameItemPowerUp::FixedUpdate() {
    if (!isActive || Paused) return;
    remainingUpdateCD -= engine::Time::FixedDeltaTime();
    if (remainingUpdateCD > 0) return;
    // Time is taken off in whole updateCD steps, so the profile is written once per step and not
    // at each physics tick in between.
    remainingUpdateCD = updateCD;
    RemainingDuration -= updateCD;
    StoreDuration();
    if (RemainingDuration <= 0) Deactivate();
}

bool GameItemPlayerChanger::CanBeEquiped() const {
    const bool onCooldown = core::TimeManager::OnCoolDown(cdStartTime, Cooldawn);
    if (RemainingDuration <= 0 && onCooldown) return false;
    // A running changer passes here, before the checks for a living body and for free space.
    if (isActive) return true;
    player::PlayerManager* players = player::PlayerManager::Instance();
    const player::Player* body = players != nullptr ? players->Player.Get() : nullptr;
    if (body == nullptr || body->IsDead()) return false;
    const player::AnimationController* controller = players->DefaultAnimationController.Get();
    const int32_t obstacles = controller != nullptr ? controller->ObstaclesLayerMask : 0;
    const engine::Transform& t = body->GetTransform();
    const engine::Vector3 from = t.Position() + engine::Vector3{0, 0.05f, 0};
    const engine::Vector3 right = t.Right();
    const engine::Vector3 up = t.Up();
    const engine::Vector3 forward = t.Forward();
    // The ray starts one unit to the left, so a ModelSizeVector.x of 2 probes from -1 to +1 around
    // the body. The forward ray works the same way; the upward one starts at the body itself.
    if (engine::Physics::Raycast(from - right, right, ModelSizeVector.x, obstacles)) return false;
    if (engine::Physics::Raycast(from, up, ModelSizeVector.y, obstacles)) return false;
    return !engine::Physics::Raycast(from - forward, forward, ModelSizeVector.z, obstacles);
}

bool GameItemPlayerChanger::SameParametrWithOther(const Parametrs& parametrs) const {
    const engine::Prefab* body = parametrs.empty() ? nullptr : std::any_cast<engine::Prefab>(&parametrs.front());
    return body != nullptr && *body == NewPlayerPrefab;
}

void GameItemPlayerChanger::Activate() {
    // Read before the base call sets isActive; afterwards a repeated call could not be told from a
    // first one.
    const bool wasActive = isActive;
    GameItemPowerUp::Activate();
    if (wasActive) return;
    // A copy: each deactivation takes itself off the list.
    const std::vector<engine::Ref<GameItemPowerUp>> running = StuffManager::ActivePowerUps();
    for (const engine::Ref<GameItemPowerUp>& other : running) {
        auto* changer = dynamic_cast<GameItemPlayerChanger*>(other.Get());
        if (changer != nullptr && changer != this) changer->Deactivate();
    }
    // Comes after the other changers are stopped: each of them ends in ResetPlayer, which would
    // otherwise follow the switch to the new body.
    if (player::PlayerManager* players = player::PlayerManager::Instance()) players->SwitchPlayer(NewPlayerPrefab);
}

void GameItemPlayerChanger::Deactivate() {
    const bool wasActive = isActive;
    GameItemPowerUp::Deactivate();
    if (!wasActive) return;
    // Reached only when a run really ended, so a repeated Deactivate does not reset the player
    // again.
    if (player::PlayerManager* players = player::PlayerManager::Instance()) players->ResetPlayer();
}

}  // namespace game::items_shop
