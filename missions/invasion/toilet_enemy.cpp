/*
 * Runs an invasion enemy through its life: Initialize readies a pooled body, SwitchState moves it
 * between states, OnHit and OnDie take it down, and the node pool gets it back. UpdateAction runs
 * on a half-second beat and steps the current state, while PlayHitFx deals the damage separately.
 * The spawn mode and the player's transform are one shared record, so a change there reaches each
 * enemy of the World. Initialize has to run before the states are used, since it builds them.
 * CameraToiletHead reuses all this but delays its hit and follows its own timing.
 */
#include "missions/invasion/toilet_enemy.h"

#include <algorithm>
#include <string>

#include "combat/weapons/weapon.h"
#include "combat/weapons/weapon_controller.h"
#include "core/audio/audio_manager.h"
#include "core/pools/pool_names.h"
#include "core/world/sector_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/pooling/spawn_pools.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"
#include "interface/hud/ui_game.h"
#include "interface/minimap/mark_for_mini_map.h"
#include "items_shop/achievements/achievement_manager.h"
#include "items_shop/pickups/pick_up_manager.h"
#include "items_shop/sub_missions/sub_missions_manager.h"
#include "missions/extra/extra_mission_game_play.h"
#include "missions/invasion/ai_controller.h"
#include "missions/invasion/blood_text.h"
#include "missions/invasion/change_mat.h"
#include "missions/invasion/health_bar.h"
#include "missions/invasion/toilet_enemy_states.h"
#include "missions/invasion/warning.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"
#include "player/interactions/player_interactions_manager.h"

namespace game::missions {

namespace {

// What all toilet enemies of a World share; it outlives the enemies but not the World.
struct ToiletEnemyShared {
    ToiletSpawnerManager::SpawnType spawnType = ToiletSpawnerManager::SpawnType::Auto;
    engine::Ref<engine::Transform> playerTransform;
};

ToiletEnemyShared& Shared() {
    return engine::Instance<ToiletEnemyShared>::Require();
}

engine::Random& Rng() {
    return engine::World::Current().random;
}

void PlayOneShot(const std::string& name, float volume) {
    if (core::AudioManager* audio = core::AudioManager::Instance()) audio->PlayOneShot(name, volume);
}

player::HitEntity* PlayerBody() {
    player::PlayerManager* players = player::PlayerManager::Instance();
    return players != nullptr ? players->Player.Get() : nullptr;
}

// The registry the director holds, else the scene's.
AIController* Registry() {
    if (ToiletSpawnerManager* director = ToiletSpawnerManager::Instance())
        if (AIController* registry = director->aiController.Get()) return registry;
    return AIController::Instance();
}

// This one pool holds the enemies and also their blood texts, broken toilets and boss explosions.
// It can be null, so callers test it before use.
engine::SpawnPool* NodePool() {
    return engine::SpawnPools::Get(core::kToiletNodePool);
}

float Distance(engine::Vector3 a, engine::Vector3 b) {
    return glm::distance(a, b);
}

}  // namespace

// The slow update calls UpdateAction through the virtual table, so a derived enemy's own step runs
// on the same beat.
ToiletEnemy::ToiletEnemy(engine::GameObject& owner)
    : BaseCharacter(owner), slowUpdateProc([this] { UpdateAction(); }, SlowUpdatePeriod) {}

// Defined here because the header only forward-declares ToiletEnemyStates, and unique_ptr needs
// the full type to delete it.
ToiletEnemy::~ToiletEnemy() = default;

// The mode is read afresh whenever a state or a boss's death asks for it, so a change also affects
// enemies already walking about.
void ToiletEnemy::SetSpawnType(ToiletSpawnerManager::SpawnType type) {
    Shared().spawnType = type;
}

ToiletSpawnerManager::SpawnType ToiletEnemy::SpawnType() {
    return Shared().spawnType;
}

engine::Transform* ToiletEnemy::playerTransform() {
    return Shared().playerTransform.Get();
}

int ToiletEnemy::Level() {
    return ToiletSpawnerManager::GetLevel();
}

void ToiletEnemy::Awake() {
    BaseCharacter::Awake();
    rig.Reset(GetGameObject().GetComponent<engine::Rigidbody>());
    // Keeps the agent's own stopping distance before patrolling replaces it. The patrol state puts
    // this value back on exit, and PlayHitFx uses it as the reach of a strike.
    if (engine::NavMeshAgent* a = agent.Get()) stoppingDistance = a->stoppingDistance;
}

void ToiletEnemy::Initialize() {
    ToiletEnemyShared& shared = Shared();
    // Looks the player up only while the shared reference is empty, so the first enemy to find a
    // body fills it for the others.
    if (shared.playerTransform.Get() == nullptr)
        if (player::HitEntity* body = PlayerBody()) shared.playerTransform.Reset(&body->GetTransform());

    const int level = Level();
    int numRand = 8;
    if (!isBoss) {
        // Level 4 gives 350 + 60 = 410 health. The maximum is set before Initialization is called.
        // A boss keeps the maximum it already has.
        Health.Max = 350.0f + 15.0f * static_cast<float>(level);
        // Integer halving with a floor of 1: levels 0 to 3 give 1, level 5 gives 2, and level 8
        // and above give 4. A boss uses 8.
        numRand = std::clamp(level / 2, 1, 4);
    }
    SetTarget(numRand);
    Initialization(true, true);

    isAlive = true;
    if (engine::NavMeshAgent* a = agent.Get()) a->SetEnabled(true);
    if (engine::Animator* a = anim.Get()) a->Rebind();
    // Worked out from the unchanged base damage, so repeated trips through the pool do not add up:
    // base 3 at level 4 gives 7 each time.
    currDamage = damage + level;
    if (engine::GameObject* s = shadow.Get()) s->SetActive(true);
    if (HealthBar* bar = healthBar.Get()) {
        bar->UpdateHealth(1);
        // A boss shows its bar from the start; a plain enemy's bar stays hidden until its first
        // hit at full health.
        bar->GetGameObject().SetActive(isBoss);
    }
    if (engine::Collider* collider = MainCollider.Get()) {
        // The shake in OnHit shifts root along its local z axis, so a reused body is centred again
        // here.
        if (engine::Transform* r = root.Get()) r->SetLocalPosition(engine::Vector3(0));
        collider->SetEnabled(true);
    }
    startPosition = GetTransform().Position();
    isTriggeredAttackByDistance = false;
    isTriggeredAttackByReceiveDamage = false;
    if (ChangeMat* skin = changeMat.Get()) skin->SetSkin();

    // The states copy isBoss, the agent and the animator when they are built, so those must be in
    // place by now. Replacing the set frees the old states, which is why currentState_ is cleared
    // before SwitchState could call OnExit on a freed one.
    states_ = std::make_unique<ToiletEnemyStates>(*this);
    currentState_ = nullptr;
    SwitchState(states_->idleState);
    if (interface::MarkForMiniMap* m = mark.Get()) m->ShowIcon();
}

// The old state's OnExit runs first, so it can undo its agent and animator settings before the new
// state applies its own. currentState_ already points to the new state when OnEnter runs.
void ToiletEnemy::SwitchState(ToiletEnemyState& s) {
    if (currentState_ != nullptr) currentState_->OnExit();
    currentState_ = &s;
    s.OnEnter();
}

void ToiletEnemy::SetTarget(int numRand) {
    AIController* registry = Registry();
    player::HitEntity* body = PlayerBody();
    player::HitEntity* pick = registry != nullptr ? registry->GetRandomAlly(numRand) : body;
    // The range limit binds allies only in effect: an ally 60 m away gives way to the player even
    // if the player is 200 m away. Without a player body the target becomes empty, which the
    // states and PlayHitFx check for.
    if (pick != nullptr && Distance(pick->GetTransform().Position(), GetTransform().Position()) > kTargetRange)
        pick = body;
    target.Reset(pick);
}

void ToiletEnemy::ResetTimeAttack() {
    timeAtk = 10;
    // Integer division again: level 0 gives 1, level 1 gives 2, level 3 gives 3, and level 5 and
    // above give 4.
    SetTarget(std::clamp((Level() + 3) / 2, 1, 4));
}

void ToiletEnemy::UpdateAction() {
    // A dead enemy no longer steps its state, but the distance check below still runs, so a plain
    // body left lying after death is also cleared away.
    if (isAlive && currentState_ != nullptr) currentState_->OnUpdate();
    if (isBoss) return;
    const engine::Transform* player = playerTransform();
    if (player == nullptr) return;
    const engine::Vector3 position = GetTransform().Position();
    if (Distance(position, player->Position()) <= kRemoveDistance) return;
    // Distance alone does not remove an enemy. It must also stand outside the active sectors, or
    // the player must be in the metro. Without a sector manager only the metro counts.
    const bool outside =
        core::SectorManager::InstanceExists() && !core::SectorManager::Instance().IsInActiveSector(position);
    const player::PlayerInteractionsManager* interactions = player::PlayerInteractionsManager::Instance();
    const bool inMetro = interactions != nullptr && interactions->IsPlayerInMetro();
    if (outside || inMetro) Destroy();
}

void ToiletEnemy::Destroy() {
    // Leaving through SwitchState lets the current state's OnExit run, for instance to restore the
    // agent's stopping distance. The type is set to None afterwards, so it holds whatever entering
    // the die state wrote.
    if (states_) SwitchState(states_->dieState);
    stateType = ToiletEnemyStateType::None;
    if (AIController* registry = Registry()) registry->DelEnemy(this, isBoss, false);
    if (engine::SpawnPool* pool = NodePool(); pool != nullptr && pool->IsSpawned(&GetTransform()))
        pool->Despawn(&GetTransform());
}

void ToiletEnemy::PlayHitFx() {
    // The sound plays whether or not the strike lands, as the target and range are tested after
    // it.
    PlayOneShot("hitblood0" + std::to_string(Rng().Range(1, 3)), 1);
    player::HitEntity* t = target.Get();
    if (t == nullptr) return;
    const engine::Vector3 at = t->GetTransform().Position();
    // The target may have moved since the attack began, so reach is measured again at the moment
    // of the strike.
    if (Distance(at, GetTransform().Position()) > stoppingDistance) return;
    // The hit point takes x and z from the target but its height from this enemy's bloodPoint,
    // when there is one.
    const float y = bloodPoint.Get() != nullptr ? bloodPoint->Position().y : at.y;
    t->OnHit(player::DamageType::Instant, nullptr, static_cast<float>(currDamage), engine::Vector3(at.x, y, at.z),
             engine::Vector3(0), 0);
}

void ToiletEnemy::OnHit(player::DamageType damageType, player::HitEntity* owner, float damageValue,
                        engine::Vector3 hitPos, engine::Vector3 hitVector, float defenceReduction) {
    // Damage from any source provokes the enemy, and each further hit restarts the full five
    // seconds. The chase state counts them down.
    isTriggeredAttackByReceiveDamage = true;
    triggerReceiveAttackedCountdown = kReceiveDamageSeconds;
    if (!isAlive) return;

    // Ends a shake still in progress so that two tweens do not move root at once. The new one goes
    // to -0.2 in 0.02 s and back to 0 in 0.05 s. The return leg is stored in the same field, so
    // the next hit can stop it too.
    tween.Kill();
    if (engine::Transform* r = root.Get()) {
        engine::Ref<engine::Transform> shaken(r);
        tween = engine::Tweens::LocalMoveZ(*r, -0.2f, 0.02f).SetEase(engine::Ease::Linear).OnComplete([this, shaken] {
            if (engine::Transform* back = shaken.Get())
                tween = engine::Tweens::LocalMoveZ(*back, 0, 0.05f).SetEase(engine::Ease::Linear);
        });
    }
    HealthBar* bar = healthBar.Get();
    // Has to be tested before the base class handles the damage, while health is still full;
    // afterwards the first hit could not be told from later ones.
    if (!isBoss && bar != nullptr && Health.Current >= Health.Max) bar->GetGameObject().SetActive(true);

    BaseCharacter::OnHit(damageType, owner, damageValue, hitPos, hitVector, defenceReduction);

    if (bar != nullptr) bar->UpdateHealth(HealthBar::Share(Health.Current, Health.Max));
    engine::SpawnPool* pool = NodePool();
    if (pool == nullptr) return;
    const engine::Transform& anchor = bar != nullptr ? bar->GetTransform() : GetTransform();
    engine::Transform* text =
        pool->Spawn("BloodText", anchor.Position() + engine::Vector3(0, 0.3f, 0), anchor.Rotation());
    if (text == nullptr) return;
    text->SetLocalScale(GetTransform().LocalScale());
    // The text shows the damage passed in, not the health lost after defence, and the cast drops
    // the fraction: 12.7 shows as 12.
    if (auto* blood = text->GetGameObject().GetComponent<BloodText>()) blood->SetText(static_cast<int>(damageValue));
}

void ToiletEnemy::EnableMainCollider(bool enabled) {
    if (engine::Collider* collider = MainCollider.Get()) collider->SetEnabled(enabled);
}

void ToiletEnemy::KnockBack(engine::Transform& body, engine::Vector3 from) {
    engine::Vector3 away(0);
    if (const engine::Transform* player = playerTransform()) {
        const engine::Vector3 d = player->Position() - from;
        // Despite its name, this vector points toward the player, and the minus sign below turns
        // it round. With the player at z = 5 and from at 0 it is (0, 0, 1), so the body lands 3
        // units back at z = -3. At equal positions it stays zero, as normalizing would divide by
        // zero, and the body jumps on the spot.
        if (glm::dot(d, d) > 0) away = glm::normalize(d);
    }
    const float height = Rng().Range(1.0f, 3.0f);
    engine::Tweens::Jump(body, body.Position() - 3.0f * away, height, 1, 1).SetEase(engine::Ease::Linear);
}

void ToiletEnemy::OnDie() {
    // A repeated call stops here, so one death is not counted or rewarded twice.
    if (Dead) return;
    // Comes before the agent is disabled below, because the OnExit of the state being left may
    // still write to it.
    if (states_) SwitchState(states_->dieState);
    if (interface::MarkForMiniMap* m = mark.Get()) m->HideIcon();
    BaseCharacter::OnDie();
    EnableMainCollider(false);
    isAlive = false;
    if (engine::NavMeshAgent* a = agent.Get()) a->SetEnabled(false);
    if (engine::GameObject* s = shadow.Get()) s->SetActive(false);

    AIController* registry = Registry();
    engine::SpawnPool* pool = NodePool();
    const engine::Vector3 position = GetTransform().Position();
    // couldNotBeBroke forces the body for any enemy. Otherwise a boss always breaks, and a plain
    // enemy does so by chance.
    const bool asBody = (Rng().Range(0, 2) == 1 && !isBoss) || couldNotBeBroke;
    bool returnNow = false;
    if (asBody) {
        KnockBack(GetTransform(), position);
        if (engine::Animator* a = anim.Get()) a->Play("Dead");
        // Hands the body over to physics so that it can fall. The idle state makes it kinematic
        // again in its next life.
        if (engine::Rigidbody* body = rig.Get()) body->SetIsKinematic(false);
        if (registry != nullptr) registry->DelEnemy(this, isBoss, true);
    } else {
        const engine::Vector3 at = bloodPoint.Get() != nullptr ? bloodPoint->Position() : position;
        if (pool != nullptr)
            if (engine::Transform* broken = pool->Spawn("ToiletBroken", at, engine::Quaternion(1, 0, 0, 0))) {
                broken->SetLocalScale(GetTransform().LocalScale());
                KnockBack(*broken, position);
            }
        PlayOneShot("Broken_" + std::to_string(Rng().Range(1, 3)), 1);
        if (registry != nullptr) registry->DelEnemy(this, isBoss, false);
        // The rest of the death still reads this body, so it goes back at the end.
        returnNow = true;
    }

    player::HitEntity* body = PlayerBody();
    // Only the owner of the last hit matters: the player gets the full credit for a finishing
    // blow, and none if someone else lands it.
    if (body != nullptr && LastHitOwner.Get() == body) {
        if (items_shop::AchievementManager* achievements = items_shop::AchievementManager::Instance())
            achievements->AddAchievementProgress(
                isBoss ? items_shop::EAchievement::KillBoss : items_shop::EAchievement::KillEnemy, 1, true);
        items_shop::SubMissionsManager::AddMission().Invoke(
            isBoss ? items_shop::ESubMission::KillBosses : items_shop::ESubMission::KillEnemies, 1);
        ReportKill(isBoss);
        const player::PlayerManager* players = player::PlayerManager::Instance();
        const combat::WeaponController* weapons = players != nullptr ? players->WeaponController.Get() : nullptr;
        // A kill with nothing in hand has no weapon to credit.
        if (const combat::Weapon* weapon = weapons != nullptr ? weapons->CurrentWeapon() : nullptr)
            items_shop::SubMissionsManager::AddMissionWithWeapon().Invoke(weapon->Type, 1);
    }

    if (HealthBar* bar = healthBar.Get()) bar->GetGameObject().SetActive(false);
    for (player::HitEntity* part : GetGameObject().GetComponentsInChildren<player::HitEntity>(true))
        if (part != this) part->OnDie();

    if (isBoss) {
        if (items_shop::PickUpManager* pickups = items_shop::PickUpManager::Instance())
            pickups->DropItem4Boss(GetTransform());
        PlayOneShot("APMineExp_03", 1);
        if (pool != nullptr)
            if (engine::Transform* fx =
                    pool->Spawn("Expolsion_Fx", position + engine::Vector3(0, 2, 0), engine::Quaternion(1, 0, 0, 0)))
                fx->SetLocalScale(engine::Vector3(2));
        if (ToiletSpawnerManager* director = ToiletSpawnerManager::Instance()) {
            // In Auto mode a boss's death resets the director's enemies and raises a banner; in
            // the other modes only the boss is reset.
            if (SpawnType() == ToiletSpawnerManager::SpawnType::Auto) {
                director->ResetEnemy(false);
                if (interface::UIGame* hud = interface::UIGame::Instance())
                    if (Warning* banners = hud->warning.Get()) banners->SetPanel(3);
            } else {
                director->ResetBoss();
            }
        }
    }
    // The IsSpawned test keeps a body that is no longer out of the pool from being handed back
    // again.
    if (returnNow && pool != nullptr && pool->IsSpawned(&GetTransform())) pool->Despawn(&GetTransform());
}

void ToiletEnemy::PlaySound() {
    // The timer moves only when this is called. Starting at 3 and losing 0.5 a call, it first
    // drops below zero on the seventh call, after 3.5 s. It then restarts whether or not a growl
    // follows, and both draws must be 0 for one, so growls stay rare.
    timeSound -= SlowUpdatePeriod;
    if (timeSound >= 0) return;
    timeSound = Rng().Range(2.0f, 3.0f);
    engine::Random& random = Rng();
    if (random.Range(0, 5) == 0 && random.Range(0, 2) == 0)
        PlayOneShot("eff_zombie" + std::to_string(random.Range(1, 4)), 1);
}

void ToiletEnemy::ReportKill(bool boss) {
    ExtraMissionGamePlay::OnKillEnemy().Invoke(boss);
}

bool ToiletEnemy::CheckTriggerAttackByDistance() const {
    const engine::Transform* player = playerTransform();
    return player != nullptr && Distance(player->Position(), GetTransform().Position()) <= kTriggerDistance;
}

bool ToiletEnemy::IsTriggeredAttack() const {
    return isTriggeredAttackByDistance || isTriggeredAttackByReceiveDamage;
}

void ToiletEnemy::FaceTo(engine::Vector3 point) {
    engine::Transform& t = GetTransform();
    const engine::Vector3 flat(point.x, t.Position().y, point.z);
    // The point is flattened to the enemy's own height so the body does not tilt. A point almost
    // at its own position gives no direction to look in and is ignored.
    if (glm::distance(flat, t.Position()) > 1e-4f) t.LookAt(flat);
}

void CameraToiletHead::PlayHitFx() {
    player::HitEntity* t = target.Get();
    // Reach is tested here, before the flash, and again in the base strike after the delay. A
    // target that steps away within those 0.2 s sees the flash but takes no damage.
    if (t == nullptr || Distance(t->GetTransform().Position(), GetTransform().Position()) > stoppingDistance) return;
    PlayOneShot("DRUIDSH", 1);
    if (engine::GameObject* fx = fireFx.Get()) fx->SetActive(true);
    StartRoutine(DelayedHit());
}

engine::Routine CameraToiletHead::DelayedHit() {
    co_await engine::WaitForSeconds{kShotDelay};
    // The qualified name calls the base strike directly. A plain PlayHitFx call would come back to
    // the override above and start another routine.
    ToiletEnemy::PlayHitFx();
    if (engine::GameObject* fx = fireFx.Get()) fx->SetActive(false);
}

// Replaces the base step without its distance check, so this enemy does not remove itself when the
// player is far away.
void CameraToiletHead::UpdateAction() {
    if (isAlive && currentState() != nullptr) currentState()->OnUpdate();
}

void CameraToiletHead::ResetTimeAttack() {
    // A fixed timer and draw, independent of the level, unlike the base version.
    timeAtk = 6;
    SetTarget(3);
}

}  // namespace game::missions
