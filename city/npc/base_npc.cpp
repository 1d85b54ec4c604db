/*
 * Runs a pooled NPC body: it swaps pooled controllers, answers alarms and sends itself back to the
 * pool when it is no longer needed. Init starts the quiet controller, and an alarm from a
 * non-friend switches to the smart one and gives it the disturber as a target. Switching goes
 * through ChangeController, which releases the old controller before fetching the next, so two
 * never drive the body together. A slow tick driven by FixedUpdate checks whether the body is
 * outside the active sectors or the player is in the metro.
 */
#include "city/npc/base_npc.h"

#include <stdexcept>

#include "city/combat_ai/smart_humanoid_controller.h"
#include "city/factions/factions_manager.h"
#include "city/npc/base_controller_npc.h"
#include "city/npc/base_status_npc.h"
#include "core/pools/pool_manager.h"
#include "core/world/sector_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "player/interactions/player_interactions_manager.h"
#include "player/movement/water_sensor.h"

namespace game::city {

const char* NPCControllerTypeName(NPCControllerType type) {
    switch (type) {
        case NPCControllerType::None:
            return "None";
        case NPCControllerType::Simple:
            return "Simple";
        case NPCControllerType::Smart:
            return "Smart";
        case NPCControllerType::Pedestrian:
            return "Pedestrian";
    }
    // Reached only by a value outside the enumerators, such as a number cast to the type.
    return "None";
}

BaseNPC::BaseNPC(engine::GameObject& owner)
    : Behaviour(owner), slowUpdateProc([this] { SlowUpdate(); }, SlowUpdatePeriod) {}

void BaseNPC::Awake() {
    if (!WaterSensor) WaterSensor.Reset(GetGameObject().GetComponentInChildren<player::WaterSensor>(true));
    // The status beside the body, when the template does not name it.
    if (!StatusNpc) StatusNpc.Reset(GetGameObject().GetComponent<BaseStatusNPC>());
}

void BaseNPC::Init() {
    ChangeController(QuietControllerType);
    // Set again on each pool handout, so a reused body gets the same grace before its first
    // despawn check as a new one.
    toCheckSectorTimer = 1;
}

void BaseNPC::DeInit() {
    DeInitCurrentController();
}

BaseControllerNPC* BaseNPC::ChangeController(NPCControllerType newControllerType) {
    BaseControllerNPC* controller = nullptr;
    // Goes through the virtual two-argument form, so a subclass that overrides that one changes
    // both ways of switching.
    ChangeController(newControllerType, controller);
    return controller;
}

void BaseNPC::ChangeController(NPCControllerType newControllerType, BaseControllerNPC*& controller) {
    if (newControllerType != currentControllerType) {
        // Released before the template lookup: when the lookup throws, the body is already without
        // a controller and its type is None.
        DeInitCurrentController();
        // A body whose quiet type is None (a practice dummy) goes back to having no controller.
        if (newControllerType == NPCControllerType::None) {
            controller = nullptr;
            return;
        }
        const NPCControllerLink* link = nullptr;
        for (const NPCControllerLink& candidate : Controllers) {
            if (candidate.ControllerType == newControllerType) {
                link = &candidate;
                break;
            }
        }
        if (link == nullptr) {
            throw std::runtime_error(std::string("Controller type '") + NPCControllerTypeName(newControllerType) +
                                     "' for NPC '" + GetGameObject().Name() + "' not assigned!");
        }
        InitController(link->Controller);
        // Set after InitController because the release above reset it to None; the next request
        // for this type then skips the switch and returns the running controller.
        currentControllerType = newControllerType;
    }
    controller = currentNpcController.Get();
}

void BaseNPC::InitController(const engine::Prefab& controllerTemplate) {
    core::PoolManager* pools = core::PoolManager::Instance();
    if (pools == nullptr) {
        engine::Log::Error("No pool manager for the controller of NPC '" + GetGameObject().Name() + "'");
        return;
    }
    engine::Transform& body = GetTransform();
    engine::GameObject& instance = pools->GetFromPool(controllerTemplate, body.Position(), body.Rotation());
    auto* controller = instance.GetComponent<BaseControllerNPC>();
    if (controller == nullptr) {
        engine::Log::Error("Template '" + controllerTemplate.name + "' is no NPC controller");
        // The instance was already taken from the pool, so it is handed back before giving up.
        pools->ReturnToPool(&instance);
        return;
    }
    // Recorded and parented before Init runs, so code called from the controller's Init already
    // finds it through CurrentController().
    currentNpcController.Reset(controller);
    instance.GetTransform().SetParent(&body, true);
    controller->Init(*this);
}

void BaseNPC::DeInitCurrentController() {
    BaseControllerNPC* controller = currentNpcController.Get();
    if (controller != nullptr) {
        // The controller lets go of the body before the pool gets it, so a pooled controller holds
        // no reference to a body it no longer drives.
        controller->DeInit();
        if (core::PoolManager* pools = core::PoolManager::Instance()) pools->ReturnToPool(controller);
    }
    currentNpcController.Reset();
    currentControllerType = NPCControllerType::None;
}

void BaseNPC::OnAlarm(player::HitEntity* disturber) {
    if (disturber == nullptr) return;
    const BaseStatusNPC* status = StatusNpc.Get();
    // A body without a status is judged as NoneFaction; without a factions manager the friendship
    // test is skipped and the disturber is fought.
    const Faction own = status != nullptr ? status->Faction : Faction::NoneFaction;
    if (FactionsManager::InstanceExists() &&
        FactionsManager::Instance().GetRelations(disturber->Faction, own) == Relations::Friendly) {
        return;
    }
    BaseControllerNPC* controller = nullptr;
    // If the smart controller is already running it is kept, and the new disturber is added to it.
    ChangeController(NPCControllerType::Smart, controller);
    // The cast gives null for a missing controller as well as for a smart template of another
    // class; both leave the alarm without a target.
    if (auto* smart = dynamic_cast<SmartHumanoidController*>(controller)) {
        smart->AddPersonalTarget(disturber);
        smart->InitBackToDummyLogic();
    }
}

void BaseNPC::TryTalk(PhraseType type) {
    if (TalkingObject* phrases = NPCPhrases.Get()) phrases->TalkPhraseOfType(type);
}

void BaseNPC::FixedUpdate() {
    slowUpdateProc.ProceedOnFixedUpdate();
}

void BaseNPC::SlowUpdate() {
    // Starting at 1 with ticks of 1 second, the first tick brings the timer to 0 and returns; the
    // second does the check.
    if (toCheckSectorTimer > 0) {
        toCheckSectorTimer -= slowUpdateProc.DeltaTime();
        return;
    }
    bool away = false;
    // Without a sector manager the position is not judged, and only the metro can send the body
    // away.
    if (core::SectorManager::InstanceExists()) {
        away = !core::SectorManager::Instance().IsInActiveSector(GetTransform().Position());
    }
    if (const player::PlayerInteractionsManager* interactions = player::PlayerInteractionsManager::Instance()) {
        away = away || interactions->IsPlayerInMetro();
    }
    if (!away) return;
    // Kept as the last step, because returning the object to the pool ends this body's current
    // use.
    if (core::PoolManager* pools = core::PoolManager::Instance()) pools->ReturnToPool(&GetGameObject());
}

}  // namespace game::city
