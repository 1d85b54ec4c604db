/*
 * Handles a humanoid's damage, death and fall. Collisions, death and the ReplaceOnRagdoll forms
 * all lead to MakeRagdoll, which swaps the body for a pooled ragdoll in the same pose and starts
 * it moving from the last hit. currentRagdoll is the guard they share: while it is set no second
 * ragdoll is made, and an event clears it before the ragdoll returns to the pool. A ragdoll that
 * may get up is handed to a wake-up blender, which OnDie shuts down if the body dies while lying.
 */
#include "city/npc/humanoid_status_npc.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "city/factions/factions_manager.h"
#include "city/npc/ragdoll_drowning.h"
#include "city/npc/ragdoll_wake_uper.h"
#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "player/body/player_die_manager.h"
#include "player/movement/character_water_sensor.h"

namespace game::city {

void HumanoidStatusNPC::Awake() {
    BaseStatusNPC::Awake();
    smallDynamicLayerNumber = engine::LayerMask::NameToLayer("SmallDynamic");
}

void HumanoidStatusNPC::Init() {
    BaseStatusNPC::Init();
    if (player::CharacterWaterSensor* sensor = WaterSensor.Get()) sensor->Init(this);
}

void HumanoidStatusNPC::DeInit() {
    BaseStatusNPC::DeInit();
    currentRagdoll.Reset();
    currentWakeUper.Reset();
    // Left set, this would make the next ragdoll of a reused body float even on dry land.
    IsInWater = false;
}

void HumanoidStatusNPC::Drowning(float waterHight, float drowningDamageCounter) {
    IsInWater = true;
    // A counter of 0.5 gives 0.5 * 12 = 6 points of damage. There is no owner, so OnHit does not
    // report drowning as an attack by the player.
    OnHit(player::DamageType::Water, nullptr, drowningDamageCounter * DeductedHpForDrowning, engine::Vector3(0),
          engine::Vector3(0), 0);
    LastWaterHeight = waterHight;
}

void HumanoidStatusNPC::OnHit(player::DamageType damageType, player::HitEntity* owner, float damage,
                              engine::Vector3 hitPos, engine::Vector3 hitVector, float defenceReduction) {
    if (owner != nullptr && owner->Faction == Faction::Player && FactionsManager::InstanceExists()) {
        FactionsManager::Instance().PlayerAttackHuman(this);
    }
    BaseStatusNPC::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
}

void HumanoidStatusNPC::OnDie() {
    // Every kill by the player is a crime, whatever the victim's faction.
    const player::HitEntity* killer = LastHitOwner.Get();
    if (killer != nullptr && killer->Faction == Faction::Player && FactionsManager::InstanceExists()) {
        FactionsManager::Instance().CommitedACrime();
    }
    // A body that dies on its feet gets a ragdoll that can't wake. One that already lies keeps its
    // ragdoll, and only the blender, if there is one, is told to stop.
    if (!currentRagdoll) {
        ReplaceOnRagdoll(false);
    } else if (city::RagdollWakeUper* wakeUper = currentWakeUper.Get()) {
        wakeUper->DeInitRagdoll(true, false, false);
    }
    BaseStatusNPC::OnDie();
}

void HumanoidStatusNPC::OnCollisionSpecific(const engine::Collision*) {
    if (Ragdollable) ReplaceOnRagdoll(!Dead);
}

engine::Transform* HumanoidStatusNPC::GetRagdollHips() const {
    const engine::GameObject* ragdoll = currentRagdoll.Get();
    return ragdoll != nullptr ? ragdoll->GetTransform().Find(HipsPath) : nullptr;
}

void HumanoidStatusNPC::ReplaceOnRagdoll(bool canWakeUp) {
    engine::GameObject* dropped = nullptr;
    MakeRagdoll(canWakeUp, dropped);
}

void HumanoidStatusNPC::ReplaceOnRagdoll(bool canWakeUp, engine::Vector3 forceVector) {
    engine::GameObject* ragdoll = nullptr;
    MakeRagdoll(canWakeUp, ragdoll);
    // Null means that no template is set or that a ragdoll already lies; the impulse is then
    // dropped, not applied to the earlier ragdoll.
    if (ragdoll == nullptr) return;
    engine::Transform* hips = ragdoll->GetTransform().Find(HipsPath);
    engine::Rigidbody* body = hips != nullptr ? hips->GetGameObject().GetComponent<engine::Rigidbody>() : nullptr;
    if (body != nullptr) body->AddForce(forceVector, engine::ForceMode::Impulse);
}

void HumanoidStatusNPC::ReplaceOnRagdoll(float health, engine::GameObject*& initedRagdoll) {
    MakeRagdoll(health > 0, initedRagdoll);
}

void HumanoidStatusNPC::ReplaceOnRagdoll(bool canWakeUp, engine::GameObject*& initedRagdoll) {
    MakeRagdoll(canWakeUp, initedRagdoll);
}

void HumanoidStatusNPC::MakeRagdoll(bool canWakeUp, engine::GameObject*& initedRagdoll) {
    initedRagdoll = nullptr;
    if (!Ragdoll.IsSet() || currentRagdoll) return;
    engine::Prefab ragdollTemplate = Ragdoll;
    // Only a body that will not get up, and is no transformer, may get the ragdoll chosen by its
    // last damage type. An unset result keeps the default template.
    if (!canWakeUp && !IsTransformer) {
        if (const player::PlayerDieManager* deaths = player::PlayerDieManager::Instance()) {
            const engine::Prefab special = deaths->GetSpecificRagdoll(LastDamageType);
            if (special.IsSet()) ragdollTemplate = special;
        }
    }
    core::PoolManager* pools = core::PoolManager::Instance();
    engine::GameObject* ragdoll = pools != nullptr ? &pools->GetFromPool(ragdollTemplate) : nullptr;
    if (ragdoll == nullptr) {
        throw std::runtime_error("Current ragdoll for object " + GetGameObject().Name() + " not inited!");
    }
    currentRagdoll.Reset(ragdoll);
    // A blender bound to an earlier ragdoll may stand for another body by now.
    currentWakeUper.Reset();
    // The ragdoll can outlast this body, so the event holds a Ref and checks it instead of relying
    // on a bare pointer.
    engine::Ref<HumanoidStatusNPC> self(this);
    pools->AddBeforeReturnEvent(ragdoll, core::PoolEvent(
                                             [self](engine::GameObject&) {
                                                 if (!self) return;
                                                 self->currentRagdoll.Reset();
                                                 self->currentWakeUper.Reset();
                                             },
                                             this, "ClearCurrentRagdoll"));
    engine::Transform& body = GetTransform();
    ragdoll->GetTransform().SetPositionAndRotation(body.Position(), body.Rotation());

    // The damage is capped at 30 and divided by 5: a hit of 20 gives 4 times LastHitVector, while
    // hits of 30 and 50 both give 6 times.
    ragdollStartVelocity = LastHitVector * (std::min(LastDamage, VelocityTreshold) / VelocityReduction);
    LastDamage = std::min(LastDamage, VelocityTreshold);

    // The ragdoll is off while its bones are posed, and the rigid bodies gathered on the way get
    // their velocity after it is on again. Without a RootModel none are gathered, so the ragdoll
    // keeps the pose it came with and gets no start velocity.
    ragdoll->SetActive(false);
    const city::BaseNPC* npc = BaseNPC.Get();
    std::vector<engine::Rigidbody*> parts;
    if (const engine::Transform* model = npc != nullptr ? npc->RootModel.Get() : nullptr) {
        CopyTransformRecurse(*model, *ragdoll, parts);
    }
    ragdoll->SetActive(true);
    // A body takes a velocity only while it is simulated, so the parts start moving now.
    for (engine::Rigidbody* part : parts) part->SetVelocity(ragdollStartVelocity);
    // Under the root of the body's hierarchy, so that the ragdoll stays when the body is put
    // away; a body at the top keeps its ragdoll where the pool placed it, never under itself.
    engine::Transform& root = body.Root();
    if (&root != &body) ragdoll->GetTransform().SetParent(&root, true);
    initedRagdoll = ragdoll;
    // The body is only switched off, not destroyed: the steps below still read its water state,
    // health, defence and faction.
    GetGameObject().SetActive(false);

    engine::Transform* hips = ragdoll->GetTransform().Find(HipsPath);
    if (IsInWater && hips != nullptr) {
        auto& drowning = ragdoll->AddComponent<RagdollDrowning>();
        drowning.Init(*hips, LastWaterHeight);
        engine::Ref<RagdollDrowning> added(drowning);
        // Pooled ragdolls are reused, so the component added for this fall has to go before the
        // return; otherwise the next body to get this ragdoll would float too.
        pools->AddBeforeReturnEvent(ragdoll, core::PoolEvent([added](engine::GameObject&) {
                                        if (added) engine::Destroy(added.Get());
                                    }));
    }

    // A lifeless ragdoll is finished here and gets no blender. With a RagdollDestroyTime of 0 no
    // timed return is set, so it stays until something else returns it.
    if (!canWakeUp) {
        if (hips != nullptr) city::RagdollWakeUper::SetupRagdollMark(hips->GetGameObject());
        if (RagdollDestroyTime > 0) pools->ReturnToPoolWithDelay(ragdoll, RagdollDestroyTime);
        return;
    }
    // The ragdoll's own blender first; the template only for a ragdoll without one.
    city::RagdollWakeUper* wakeUper =
        city::RagdollWakeUper::TakeFor(*ragdoll, hips != nullptr ? hips : &ragdoll->GetTransform(), RagdollWakeUper);
    if (wakeUper == nullptr) return;
    currentWakeUper.Reset(wakeUper);
    wakeUper->Init(GetGameObject(), Health.Max, Health.Current, Defence, Faction);
}

void HumanoidStatusNPC::CopyTransformRecurse(const engine::Transform& model, engine::GameObject& ragdoll,
                                             std::vector<engine::Rigidbody*>& bodies) const {
    engine::Transform& target = ragdoll.GetTransform();
    // These are world poses, so a parent must be placed before its children: moving it later would
    // drag along bones that were already set.
    target.SetPositionAndRotation(model.Position(), model.Rotation());
    target.SetLocalScale(model.LocalScale());
    // A negative number means that the layer name was not found; the parts then keep the layers
    // they have.
    if (smallDynamicLayerNumber >= 0) ragdoll.SetLayer(smallDynamicLayerNumber);
    if (auto* body = ragdoll.GetComponent<engine::Rigidbody>()) bodies.push_back(body);
    // The walk follows the ragdoll's children and matches them to the model by name. A ragdoll
    // bone without a namesake is skipped with everything below it, and model parts that the
    // ragdoll lacks are ignored.
    for (int i = 0; i < target.ChildCount(); ++i) {
        engine::Transform* child = target.GetChild(i);
        const engine::Transform* modelChild = model.Find(child->GetGameObject().Name());
        if (modelChild != nullptr) CopyTransformRecurse(*modelChild, child->GetGameObject(), bodies);
    }
}

}  // namespace game::city
