#pragma once

#include <cstdint>

#include "core/persistence/base_profile.h"
#include "engine/core/event.h"
#include "engine/math/types.h"
#include "engine/scenes/prefabs.h"
#include "items_shop/items/game_item.h"

namespace game::items_shop {

// A timed boost: each owned unit gives Duration seconds of effect, which run down in 3-second
// steps while it is active (not while the shop is open); switched off, the rest waits for the
// next activation, and once the cooldown from that moment has passed, the next selection in the
// shop refills it. Only the remaining duration and the cooldown's start are stored: every scene
// starts with it inactive.
class GameItemPowerUp : public GameItem {
public:
    static constexpr int updateCD = 3;
    static constexpr const char* durationStorePrefix = "duration";
    static constexpr const char* cdStartStorePrefix = "cdStart";

    explicit GameItemPowerUp(engine::GameObject& owner) : GameItem(owner) { Type = ItemsTypes::PowerUp; }

    // With time left; else once the cooldown is over.
    bool CanBeEquiped() const override;
    // Owned: reads the stored values, the cooldown left, and refills when it is over and off.
    void UpdateItem() override;
    // No cooldown running and the duration refilled for the new count; both stored.
    void OnBuy() override;

    // Appends it to the running list.
    virtual void Activate();
    // Starts the cooldown, stores both values and takes it off the list.
    virtual void Deactivate();
    void Pause() { Paused = true; }
    void Continue() { Paused = false; }
    // Duration times the owned count, stored.
    void ResetDuration();
    bool IsActive() const { return isActive; }

    bool Paused = false;
    int32_t RemainingDuration = 0;
    int32_t RemainingCooldawn = 0;
    int32_t Duration = 60;
    int64_t Cooldawn = 600;
    int64_t cdStartTime = 0;
    float remainingUpdateCD = updateCD;

protected:
    void Awake() override;
    void FixedUpdate() override;
    void StoreDuration();
    void StoreCdStart();

    bool isActive = false;

private:
    // Keyed by the item's ID at the first write (and again if the ID changes): the duration is
    // saved every 3 s while running, without an allocation.
    void KeySlots();

    core::BaseProfile::Slot durationSlot;
    core::BaseProfile::Slot cdStartSlot;
    int32_t slotsID = 0;
    engine::Subscription shopOpening;
    engine::Subscription shopClosing;
};

// A power-up that swaps the player's body for its duration. It needs room: ModelSizeVector is
// the space to the right, up and forward of the player.
class GameItemPlayerChanger : public GameItemPowerUp {
public:
    using GameItemPowerUp::GameItemPowerUp;

    // Not while the cooldown runs with nothing left; always while active; otherwise only with
    // the player alive and room around it.
    bool CanBeEquiped() const override;
    // The first parameter is this body template.
    bool SameParametrWithOther(const Parametrs& parametrs) const override;
    // Ends every other body swap, then swaps the body.
    void Activate() override;
    // Back to the player's own body.
    void Deactivate() override;

    engine::Prefab NewPlayerPrefab;
    engine::Vector3 ModelSizeVector{1, 2, 1};
};

}  // namespace game::items_shop
