#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "items_shop/items/game_item.h"
#include "items_shop/items/game_item_skin.h"

namespace game::items_shop {

// A super-ability of the hero, equipped in one of the active or passive ability slots.
// Enable and Disable switch its effect on the player body on and off.
class GameItemAbility : public GameItem {
public:
    explicit GameItemAbility(engine::GameObject& owner) : GameItem(owner) { Type = ItemsTypes::Ability; }

    virtual void Enable() {}
    virtual void Disable() {}
    // Any search key finds an ability.
    bool SameParametrWithOther(const Parametrs&) const override { return true; }

    // Which slot list it belongs to.
    bool IsActive = false;
    // Skins that belong with the ability.
    std::vector<engine::Ref<GameItemSkin>> RelatedSkins;
};

// The super kick: its component in the player body's children and its button.
class GameItemSuperKick : public GameItemAbility {
public:
    using GameItemAbility::GameItemAbility;
    void Enable() override { Switch(true); }
    void Disable() override { Switch(false); }

private:
    void Switch(bool on);
};

// The superhero landing: its blast, or the landing itself with the body's fall callback.
class GameItemSuperLanding : public GameItemAbility {
public:
    using GameItemAbility::GameItemAbility;
    void Enable() override { Switch(true); }
    void Disable() override { Switch(false); }

    bool SuperLandingExplosion = false;

private:
    void Switch(bool on);
};

// Super flight, with the invulnerabilities it grants in the air. Taking it away resets the
// animation controller.
class GameItemSuperFly : public GameItemAbility {
public:
    using GameItemAbility::GameItemAbility;
    void Enable() override;
    void Disable() override;

    bool CollisionInvulnerability = false;
    bool ExplosionInvulnerability = false;
};

// The rope on the ground.
class GameItemRope : public GameItemAbility {
public:
    using GameItemAbility::GameItemAbility;
    void Enable() override { Switch(true); }
    void Disable() override { Switch(false); }

private:
    void Switch(bool on);
};

// Wall climbing. Taking it away resets the animation controller.
class GameItemWallClimb : public GameItemAbility {
public:
    using GameItemAbility::GameItemAbility;
    void Enable() override;
    void Disable() override;
};

}  // namespace game::items_shop
