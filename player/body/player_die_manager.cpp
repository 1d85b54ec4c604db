#include "player/body/player_die_manager.h"

#include <algorithm>

#include "camera_controls/input/controls.h"
#include "city/factions/factions_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/math/mathf.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "interface/log/in_game_log_manager.h"
#include "items_shop/boosters/booster_manager.h"
#include "missions/extra/extra_mission_game_play.h"
#include "missions/extra/transformer_log_helpler.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"
#include "player/interactions/player_interactions_manager.h"
#include "player/progress/player_info_manager.h"
#include "player/world/entity_manager.h"

namespace game::player {

PlayerDieManager* PlayerDieManager::Instance() {
    return engine::Instance<PlayerDieManager>::Find();
}

void PlayerDieManager::Awake() {
    engine::Instance<PlayerDieManager>::Claim(*this);
}

engine::Prefab PlayerDieManager::GetSpecificRagdoll(DamageType type) const {
    for (const RagdolChanger& changer : RagdolChangers) {
        if (changer.LastHitDamageType == type) return changer.ChangedRagdoll;
    }
    return {};
}

Player* PlayerDieManager::CurrentPlayer() const {
    PlayerManager* players = PlayerManager::Instance();
    return players != nullptr ? players->Player.Get() : nullptr;
}

void PlayerDieManager::ResetPanel() {
    if (engine::Image* black = Links.BlackScreen.Get()) {
        engine::Color c = black->color;
        c.a = 0;
        black->color = c;
    }
    if (engine::Text* text = Links.DeadMessageText.Get()) text->SetText("");
}

void PlayerDieManager::OnPlayerDie() {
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
        city::FactionsManager& factions = city::FactionsManager::Instance();
        factions.ChangePlayerRelations(city::Faction::Police, city::Relations::Neutral);
        factions.ChangeFriendlyFactionsRelation(city::Faction::Police, city::Relations::Neutral);
    }
    missions::TransformerLogHelpler::LogDieTime();
    engine::Ref<PlayerDieManager> self(this);
    auto start = [self] {
        if (PlayerDieManager* manager = self.Get()) manager->StartRoutine(manager->DeathRoutine());
    };
    if (missions::ExtraMissionGamePlay* mission = missions::ExtraMissionGamePlay::Instance()) {
        mission->OnDie(start);
    } else {
        start();
    }
}

engine::Routine PlayerDieManager::DeathRoutine() {
    engine::Image* black = Links.BlackScreen.Get();
    if (black != nullptr) {
        black->GetGameObject().SetActive(true);
        while (Links.BlackScreen && Links.BlackScreen->color.a < BlackScreenLevel) {
            engine::Color c = Links.BlackScreen->color;
            c.a = std::min(BlackScreenLevel, c.a + FadeSpeed);
            Links.BlackScreen->color = c;
            co_await engine::NextFrame{};
        }
    }
    if (Player* body = CurrentPlayer()) {
        EntityManager::Instance().ReturnToPoolAllEnemiesAroundPoint(body->GetTransform().Position(), ClearAroundRadius);
    }
    ChangeRessurectInfo();
    RessurectPlayer();
    for (char letter : DeadMessage) {
        if (engine::Text* text = Links.DeadMessageText.Get()) text->SetText(text->GetText() + letter);
        co_await engine::WaitForSecondsRealtime{TextTypingDelay};
    }
    co_await engine::WaitForSecondsRealtime{WaitingTime};
    while (Links.DeadMessageText && !Links.DeadMessageText->GetText().empty()) {
        std::string shorter = Links.DeadMessageText->GetText();
        shorter.pop_back();
        Links.DeadMessageText->SetText(std::move(shorter));
        co_await engine::WaitForSecondsRealtime{TextTypingDelay * 0.5f};
    }
    // (The rewarded-ad offer of the help panel comes with it; the cost is charged here.)
    PayRessurectCost(false);
    deadEventTriggered = false;
    while (Links.BlackScreen && Links.BlackScreen->color.a > 0) {
        engine::Color c = Links.BlackScreen->color;
        c.a = std::max(0.0f, c.a - FadeSpeed * 2);
        Links.BlackScreen->color = c;
        co_await engine::NextFrame{};
    }
    camera_controls::Controls::SetControlsSubPanel(camera_controls::ControlsType::Character, 0);
    co_await engine::WaitForSeconds{DeadEventDelay};
    dieInCar = false;
}

void PlayerDieManager::ChangeRessurectInfo() {
    Player* body = CurrentPlayer();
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
    Player* body = CurrentPlayer();
    if (body == nullptr) return;
    body->Resurrect(true);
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
    PlayerResurrectEvent.Invoke(engine::Time::ScaledTime());
}

void PlayerDieManager::PayRessurectCost(bool answer) {
    const int cost = currentRessurectInfo.RessurectCost;
    if (!answer && cost != 0) {
        PlayerInfoManager::SetMoney(PlayerInfoManager::Money() - cost);
        if (interface::InGameLogManager* log = interface::InGameLogManager::Instance()) {
            log->RegisterNewMessage(interface::MessageType::NegativeMoney, std::to_string(-cost));
        }
    }
    currentRessurectInfo.RessurectCost = 0;
}

}  // namespace game::player
