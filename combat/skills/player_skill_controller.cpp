/*
 * Builds the hero's skills under one root, ties them to their HUD buttons by list position, and
 * decides when skill use is free. Awake loads the window length and the free count from the remote
 * configuration. SetIsFreeToUse switches the free state and restarts the countdown, which Update
 * then runs down. The state ends either when ReduceFreeSkills spends the last free use or when the
 * countdown is out and an interstitial can be shown.
 */
#include "combat/skills/player_skill_controller.h"

#include <algorithm>

#include "ads/mediation/ads_helper.h"
#include "combat/skills/player_character_skill.h"
#include "combat/skills/weaver_skill_two.h"
#include "combat/weapons/weapon_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "interface/hud/skill_button.h"
#include "interface/hud/ui_game.h"
#include "items_shop/ab_test/ab_test_configure.h"
#include "services/analytics/fir_helper.h"

namespace game::combat {

PlayerSkillController::PlayerSkillController(engine::GameObject& owner) : Behaviour(owner) {}

void PlayerSkillController::Awake() {
    // Remote numbers below zero would give negative windows and counts: none at all is meant.
    delayShowAds = static_cast<float>(std::max(0, items_shop::ABTestConfigure::AdsSkillsDelay()));
    delayShowAdsCountdown = delayShowAds;
    remainFreeSkillsCount = std::max(0, items_shop::ABTestConfigure::StartFreeSkills());
    for (const auto& button : skillButtons)
        if (interface::SkillButton* b = button.Get()) b->ShowAdsIcon(false);
    if (engine::Button* swap = btnSwapWeapon.Get()) {
        // The handler tests its Ref on every click, so a click that finds the controller gone does
        // nothing.
        engine::Ref<PlayerSkillController> self(this);
        swapClick_ = swap->onClick.Join([self] {
            if (self) self->SwapWeapon();
        });
        swap->GetGameObject().SetActive(false);
    }
}

void PlayerSkillController::Start() {
    if (auto* weapons = GetGameObject().GetComponent<WeaponController>()) weapons->ChooseSlot(0);
}

void PlayerSkillController::Update() {
    ShowAdsCooldown();
}

void PlayerSkillController::Initialize(bool) {
    enableSkills = true;
    engine::Transform* root = Skill_Root.Get();
    if (root == nullptr) {
        engine::Log::Error("PlayerSkillController: no skill root to put the skills under");
        return;
    }
    root->GetGameObject().SetActive(true);
    for (size_t i = 0; i < skills.size(); ++i) {
        // A template without a button at its index is never instantiated: with five templates and
        // three buttons, only indices 0 to 2 are made.
        if (i >= skillButtons.size()) break;
        engine::GameObject* made = engine::Instantiate(skills[i], root);
        PlayerCharacterSkill* skill = made != nullptr ? made->GetComponent<PlayerCharacterSkill>() : nullptr;
        if (skill == nullptr) {
            engine::Log::Error("PlayerSkillController: skill template " + skills[i].name + " makes no skill");
            // The failed slot's button is left unbound, and later skills still keep their own
            // index.
            continue;
        }
        // Must precede the button's Setup, so that the button receives a skill already tied to
        // this controller.
        skill->Initialize(*this);
        if (interface::SkillButton* button = skillButtons[i].Get()) {
            button->Setup(*skill);
            button->skillController.Reset(this);
        }
    }
}

void PlayerSkillController::SetIsFreeToUse(bool value) {
    freeToUse = value;
    for (const auto& button : skillButtons)
        if (interface::SkillButton* b = button.Get()) b->ShowAdsIcon(!value);
    if (freeToUse) {
        if (interface::UIGame* hud = interface::UIGame::Instance()) hud->ResetTimeShowAds();
    }
    // Reloaded on closing as well as opening, so the next window starts at full length.
    delayShowAdsCountdown = delayShowAds;
}

void PlayerSkillController::ReduceFreeSkills(int reduce) {
    // With two uses left and a reduce of 1, the second call reaches 0 and shuts the window. Later
    // calls return here, so a window opened afterwards is not cut short by this count.
    if (remainFreeSkillsCount < 1) return;
    remainFreeSkillsCount -= reduce;
    if (remainFreeSkillsCount <= 0) SetIsFreeToUse(false);
}

void PlayerSkillController::ShowAdsCooldown() {
    if (!freeToUse) return;
    // The frame that crosses zero still returns, so the interstitial is first asked about on the
    // next frame.
    if (delayShowAdsCountdown > 0) {
        delayShowAdsCountdown -= engine::Time::DeltaTime();
        return;
    }
    // The window stays open until an interstitial could take its place.
    ads::AdsHelper* facade = ads::AdsHelper::Instance();
    // Without an ads helper the window simply stays open, and the question is repeated each frame.
    if (facade != nullptr && facade->isFull4Show(false, true, false)) SetIsFreeToUse(false);
}

void PlayerSkillController::SetRayCastTarget(bool value) {
    for (const auto& image : relativeImages)
        if (engine::Image* i = image.Get()) i->raycastTarget = value;
}

void PlayerSkillController::SwapWeapon() {
    // Any slot other than 0 goes back to 0, so the result is always 0 or 7.
    weaponIndex = weaponIndex == 0 ? 7 : 0;
    if (auto* weapons = GetGameObject().GetComponent<WeaponController>()) weapons->ChooseSlot(weaponIndex);
    const bool laser = weaponIndex == 7;
    services::FIRhelper::logEvent(laser ? "click_select_laser" : "click_select_unarmed");
    // The aim icon shows the weapon now in hand, the other icon the one the next swap brings.
    if (engine::Image* aim = aimIcon.Get()) aim->SetSprite(laser ? laserSprite : punchSprite);
    if (engine::Image* other = spawnWeaponIcon.Get()) other->SetSprite(laser ? punchSprite : laserSprite);
}

// Searched afresh on each call, so callers must handle null while no such skill exists.
engine::Transform* PlayerSkillController::WeaponPos() const {
    WeaverSkillTwo* skill = engine::FindObjectOfType<WeaverSkillTwo>();
    return skill != nullptr ? &skill->GetTransform() : nullptr;
}

}  // namespace game::combat
