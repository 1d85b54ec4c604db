/*
 * Runs the hero's death from the first report to the return of control. OnPlayerDie tells the
 * other systems and starts DeathRoutine, directly or through the running extra mission. The
 * routine fades the screen out, moves the revived body while the view is covered, plays the death
 * message, settles the cost and fades back in. The steps share currentRessurectInfo:
 * ChangeRessurectInfo fills it, RessurectPlayer uses up the point and the weapon flag, and
 * PayRessurectCost uses up the cost, so they have to run in that order.
 */
#include "player/body/player_die_manager.h"

#include <algorithm>

#include "ads/mediation/ads_helper.h"
#include "camera_controls/input/controls.h"
#include "city/factions/factions_manager.h"
#include "core/utilities/game_event.h"
#include "core/world/sector_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/math/mathf.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "interface/helpful_ads/helpfull_ads_manager.h"
#include "interface/log/in_game_log_manager.h"
#include "interface/panels/menu_panel_manager.h"
#include "items_shop/boosters/booster_manager.h"
#include "missions/extra/extra_mission_game_play.h"
#include "missions/extra/transformer_log_helpler.h"
#include "missions/invasion/ai_controller.h"
#include "missions/invasion/toilet_spawner_manager.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"
#include "player/interactions/player_interactions_manager.h"
#include "player/progress/player_info_manager.h"
#include "player/world/entity_manager.h"

namespace game::player {

PlayerDieManager* PlayerDieManager::Instance() {
    return engine::Instance<PlayerDieManager>::Find();
}

PlayerDieManager* PlayerDieManager::InstanceOrNull() {
    return engine::Instance<PlayerDieManager>::Get();
}

bool PlayerDieManager::InstanceExists() {
    return engine::Instance<PlayerDieManager>::Exists();
}

void PlayerDieManager::Awake() {
    engine::Instance<PlayerDieManager>::Claim(*this);
}

void PlayerDieManager::Start() {
    // Without a hospital point a hero killed by anyone but the police comes back where it lies.
    if (!HospitalRessurectPoint) {
        engine::Log::Error(
            "PlayerDieManager: no hospital resurrection point is set; the hero will come back where "
            "it lies");
    }
}

// The first entry with a matching damage type wins, so a later duplicate has no effect. Without a
// match the caller gets an empty prefab.
engine::Prefab PlayerDieManager::GetSpecificRagdoll(DamageType type) const {
    for (const RagdolChanger& changer : RagdolChangers) {
        if (changer.LastHitDamageType == type) return changer.ChangedRagdoll;
    }
    return {};
}

// Null when there is no player manager or it holds no body; callers have to check.
Player* PlayerDieManager::player() const {
    PlayerManager* players = PlayerManager::Instance();
    return players != nullptr ? players->Player.Get() : nullptr;
}

// Only the alpha changes, so the overlay keeps its tint. The fade in DeathRoutine counts up from
// this zero.
void PlayerDieManager::ResetPanel() {
    if (engine::Image* black = Links.BlackScreen.Get()) {
        engine::Color c = black->color;
        c.a = 0;
        black->color = c;
    }
    if (engine::Text* text = Links.DeadMessageText.Get()) text->SetText("");
}

void PlayerDieManager::OnPlayerDie() {
    // Further death reports are dropped until DeathRoutine clears the flag, so one death cannot
    // start two routines.
    if (deadEventTriggered) return;
    if (items_shop::BoosterManager* boosters = items_shop::BoosterManager::Instance()) {
        boosters->SetEnableBooster(items_shop::EBooster::RepairKit, false);
    }
    deadEventTriggered = true;
    ResetPanel();
    PlayerDiedEvent.Invoke(engine::Time::ScaledTime());
    if (PlayerInteractionsManager* interactions = PlayerInteractionsManager::Instance()) {
        interactions->SwitchInOutVehicleButtons(false, false);
    }
    if (city::FactionsManager::InstanceExists()) {
        city::FactionsManager::Instance().ResetPoliceRelations();
    }
    if (missions::ToiletSpawnerManager* director = missions::ToiletSpawnerManager::Instance()) director->SetState();
    missions::TransformerLogHelpler::LogDieTime();
    // The start step is handed to the mission as a callback, so it holds a checked reference
    // instead of a bare this pointer.
    engine::Ref<PlayerDieManager> self(this);
    auto start = [self] {
        PlayerDieManager* manager = self.Get();
        if (manager == nullptr) return;
        // RessurectPlayer grants its temporary immortality only while this flag is set, so it has
        // to be up before the routine gets there.
        manager->routineRunning = true;
        manager->StartRoutine(manager->DeathRoutine());
        ads::AdsHelper* adsHelper = ads::AdsHelper::Instance();
        // The answer is kept because it counts twice: here a false shows the full-screen ad, and
        // later in DeathRoutine it rules out the offer of help with the cost.
        manager->IsShowSecondChane = adsHelper != nullptr && adsHelper->isGift4Show(false);
        if (!manager->IsShowSecondChane && adsHelper != nullptr) {
            adsHelper->showFull(false, 99, false, false, "player_die", false, true, nullptr, true);
        }
    };
    if (missions::ExtraMissionGamePlay* mission = missions::ExtraMissionGamePlay::Instance()) {
        mission->OnDie(start);
    } else {
        start();
    }
}

engine::Routine PlayerDieManager::DeathRoutine() {
    interface::MenuPanelManager* menu = Links.MenuManager.Get();
    // The panel open at the moment of death is remembered before the dead panel replaces it, so
    // that it can be reopened at the end.
    engine::Ref<engine::Animator> panelBefore(menu != nullptr ? menu->CurrentPanel() : nullptr);
    if (menu != nullptr) menu->OpenPanel(Links.DeadPanel.Get());

    if (engine::Image* black = Links.BlackScreen.Get()) black->GetGameObject().SetActive(true);
    // One fixed step per frame, capped at the target so that the loop ends exactly on it: with a
    // level of 1 and a speed of 0.3 the alpha goes 0.3, 0.6, 0.9, 1. The image is looked up again
    // on each pass because it may disappear between frames.
    while (Links.BlackScreen && Links.BlackScreen->color.a < BlackScreenLevel) {
        engine::Color c = Links.BlackScreen->color;
        c.a = std::min(BlackScreenLevel, c.a + FadeSpeed);
        Links.BlackScreen->color = c;
        co_await engine::NextFrame{};
    }

    if (missions::ToiletSpawnerManager* director = missions::ToiletSpawnerManager::Instance()) {
        director->ResetEnemy(true);
        if (missions::AIController* registry = director->aiController.Get()) registry->ClearAll();
    }
    // This has to come before RessurectPlayer, which moves the body: the enemies to clear are
    // those around the place of death.
    if (Player* body = player()) {
        EntityManager::Instance().ReturnToPoolAllEnemiesAroundPoint(body->GetTransform().Position(), ClearAroundRadius);
    }
    if (core::SectorManager::InstanceExists()) core::SectorManager::Instance().PlayerDieEvent();
    // The nearest port is measured from where the body died, so the point is chosen before the
    // body is moved.
    ChangeRessurectInfo();
    RessurectPlayer();

    for (char letter : DeadMessage) {
        if (engine::Text* text = Links.DeadMessageText.Get()) text->SetText(text->GetText() + letter);
        co_await engine::WaitForSecondsRealtime{TextTypingDelay};
    }
    co_await engine::WaitForSecondsRealtime{WaitingTime};
    // The message is erased from its end, at half the typing delay per character.
    while (Links.DeadMessageText && !Links.DeadMessageText->GetText().empty()) {
        std::string shorter = Links.DeadMessageText->GetText();
        shorter.pop_back();
        Links.DeadMessageText->SetText(std::move(shorter));
        co_await engine::WaitForSecondsRealtime{TextTypingDelay * 0.5f};
    }

    const int cost = currentRessurectInfo.RessurectCost;
    // Help is offered only for a real cost of which the hero owns at least half, rounded down: a
    // cost of 501 needs 250. In all other cases the cost is charged at once.
    interface::HelpfullAdsManager* helps = cost > 0 && PlayerInfoManager::Money() >= cost / 2 && IsShowSecondChane
                                               ? interface::HelpfullAdsManager::Instance()
                                               : nullptr;
    if (helps != nullptr) {
        engine::Ref<PlayerDieManager> self(this);
        // The routine does not wait for the answer; the cost stays in currentRessurectInfo until
        // the callback settles it.
        helps->OfferAssistance(interface::HelpfullAdsType::Ressurect, [self](bool answer) {
            if (PlayerDieManager* manager = self.Get()) manager->PayRessurectCost(answer);
        });
    } else {
        PayRessurectCost(false);
    }
    deadEventTriggered = false;

    while (Links.BlackScreen && Links.BlackScreen->color.a > 0) {
        engine::Color c = Links.BlackScreen->color;
        c.a = std::max(0.0f, c.a - FadeSpeed * 2);
        Links.BlackScreen->color = c;
        co_await engine::NextFrame{};
    }
    if (interface::MenuPanelManager* switcher = Links.MenuManager.Get()) switcher->OpenPanel(panelBefore.Get());
    camera_controls::Controls::SetControlsSubPanel(camera_controls::ControlsType::Character, 0);
    co_await engine::WaitForSeconds{DeadEventDelay};

    if (OnPlayerDieEvent) OnPlayerDieEvent->Raise();
    dieInCar = false;
    // A death during the routine would find it still in progress and be dropped: the hero
    // stays immortal from its resurrection until here.
    if (Player* guarded = guardedBody.Get()) guarded->Immortal = guardedWasImmortal;
    // Emptying the reference lets the next resurrection take the guard again.
    guardedBody.Reset();
    routineRunning = false;
}

// The hospital is the default. Drowning is tested first, so a drowned hero goes to a port even if
// the police hit last, and still pays the hospital cost. A police kill changes both the point and
// the cost.
void PlayerDieManager::ChangeRessurectInfo() {
    Player* body = player();
    currentRessurectInfo.RessurectCost = HospitalRessurectCost;
    currentRessurectInfo.RessurectTransform = HospitalRessurectPoint;
    if (body == nullptr) return;
    if (body->LastDamageType == DamageType::Water) {
        currentRessurectInfo.WeaponLost = LostWeaponAfterDead;
        const engine::Vector3 at = body->GetTransform().Position();
        engine::Transform* nearest = nullptr;
        for (const auto& port : Ports) {
            engine::Transform* p = port.Get();
            if (p == nullptr) continue;
            // The strict comparison keeps the earlier port on a tie: distances of 30, 12 and 12
            // pick the second. With no usable port the point stays empty and RessurectPlayer falls
            // back to the hospital.
            if (nearest == nullptr || engine::Distance(at, p->Position()) < engine::Distance(at, nearest->Position())) {
                nearest = p;
            }
        }
        currentRessurectInfo.RessurectTransform.Reset(nearest);
    } else if (const HitEntity* killer = body->LastHitOwner.Get();
               killer != nullptr && killer->Faction == city::Faction::Police) {
        currentRessurectInfo.WeaponLost = LostWeaponAfterDead;
        currentRessurectInfo.RessurectTransform = PoliceRessurectPoint;
        currentRessurectInfo.RessurectCost = PoliceRessurectCost;
    }
}

void PlayerDieManager::RessurectPlayer() {
    Player* body = player();
    if (body == nullptr) return;
    body->Resurrect(true);
    // The old Immortal value is saved only when no guard is held. A second call would otherwise
    // store the temporary true as the value to restore.
    if (routineRunning && !guardedBody) {
        guardedBody.Reset(body);
        guardedWasImmortal = body->Immortal;
        body->Immortal = true;
    }
    if (currentRessurectInfo.WeaponLost) {
        body->LostCurrentWeapon();
        currentRessurectInfo.WeaponLost = false;
    }
    if (!currentRessurectInfo.RessurectTransform) {
        engine::Log::Error("Variable RessurectTransform is not assigned.");
        currentRessurectInfo.RessurectTransform = HospitalRessurectPoint;
    }
    if (const engine::Transform* point = currentRessurectInfo.RessurectTransform.Get()) {
        body->GetTransform().SetPositionAndRotation(point->Position(), point->Rotation());
    }
    currentRessurectInfo.RessurectTransform.Reset();
    // Raised after the move, so listeners find the body already at its new place.
    PlayerResurrectEvent.Invoke(engine::Time::ScaledTime());
}

// A true answer waives the whole cost, a false one charges it in full: with 800 in hand and a cost
// of 500, 300 remain and the log shows -500. The cost is zeroed either way, so a repeated call
// charges nothing.
void PlayerDieManager::PayRessurectCost(bool answer) {
    const int cost = currentRessurectInfo.RessurectCost;
    if (!answer && cost != 0) {
        PlayerInfoManager::SetMoney(PlayerInfoManager::Money() - cost);
        if (interface::InGameLogManager* log = interface::InGameLogManager::InstanceOrNull()) {
            log->RegisterNewMessage(interface::MessageType::NegativeMoney, std::to_string(-cost));
        }
    }
    currentRessurectInfo.RessurectCost = 0;
}

}  // namespace game::player
