/*
 * Switches hero abilities on and off by setting flags on the player's body or animation
 * controller. Body and Controller look their target up through PlayerManager at each call, so a
 * switch applies to the body or controller set at that moment. When the lookup fails they log a
 * warning and return null, and the caller skips the part that needed it.
 */
#include "items_shop/items/game_item_ability.h"

#include "combat/heroes/super_kick.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"
#include "player/movement/animation_controller.h"

namespace game::items_shop {

namespace {

player::Player* Body() {
    player::PlayerManager* players = player::PlayerManager::Instance();
    player::Player* body = players != nullptr ? players->Player.Get() : nullptr;
    if (body == nullptr) engine::Log::Warning("abilities: no player body to switch");
    return body;
}

player::AnimationController* Controller() {
    player::PlayerManager* players = player::PlayerManager::Instance();
    player::AnimationController* controller = players != nullptr ? players->AnimationController.Get() : nullptr;
    if (controller == nullptr) engine::Log::Warning("abilities: no animation controller to switch");
    return controller;
}

}  // namespace

void GameItemSuperKick::Switch(bool on) {
    player::Player* body = Body();
    if (body == nullptr) return;
    auto* kick = body->GetGameObject().GetComponentInChildren<combat::SuperKick>(true);
    if (kick == nullptr) {
        engine::Log::Warning("abilities: the player body has no super kick");
        return;
    }
    kick->SetEnabled(on);
    // The button is optional: the kick itself is switched even when none is set.
    if (engine::GameObject* button = kick->SuperKickButton.Get()) button->SetActive(on);
}

void GameItemSuperLanding::Switch(bool on) {
    player::Player* body = Body();
    if (body == nullptr) return;
    // One class serves two abilities: with this flag set only the blast is switched, and the
    // landing flag stays as it was.
    if (SuperLandingExplosion) {
        body->UseSuperLandingExplosion = on;
        return;
    }
    if (player::AnimationController* controller = Controller()) controller->useSuperheroLandings = on;
    // Called after the controller's flag is written, so the update can see the new value; it also
    // runs when no controller was found.
    body->UpdateOnFallImpact();
}

void GameItemSuperFly::Enable() {
    player::AnimationController* controller = Controller();
    if (controller == nullptr) return;
    controller->UseSuperFly = true;
    controller->SetCollisionInvulStatus(CollisionInvulnerability);
    controller->SetExplosionInvulStatus(ExplosionInvulnerability);
}

void GameItemSuperFly::Disable() {
    player::AnimationController* controller = Controller();
    if (controller == nullptr) return;
    controller->UseSuperFly = false;
    // Both are cleared whatever the item's own flags say, and the reset follows so that it runs
    // with flight already off.
    controller->SetCollisionInvulStatus(false);
    controller->SetExplosionInvulStatus(false);
    controller->Reset();
}

void GameItemRope::Switch(bool on) {
    if (player::AnimationController* controller = Controller()) controller->useRope = on;
}

void GameItemWallClimb::Enable() {
    if (player::AnimationController* controller = Controller()) controller->EnableClimbWalls = true;
}

void GameItemWallClimb::Disable() {
    player::AnimationController* controller = Controller();
    if (controller == nullptr) return;
    // Climbing is turned off first, so the reset does not run with it still allowed.
    controller->EnableClimbWalls = false;
    controller->Reset();
}

}  // namespace game::items_shop
