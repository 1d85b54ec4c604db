#include "app/summary.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string_view>

#include "camera_controls/camera/camera_manager.h"
#include "camera_controls/camera/config.h"
#include "camera_controls/camera/effect_manager.h"
#include "camera_controls/camera/fall.h"
#include "camera_controls/camera/fire_kick.h"
#include "camera_controls/camera/skill_shake.h"
#include "camera_controls/camera/sprint_shake.h"
#include "camera_controls/input/input_manager.h"
#include "city/activities/double_render_lod.h"
#include "city/combat_ai/smart_humanoid_controller.h"
#include "city/factions/factions_manager.h"
#include "city/npc/base_npc.h"
#include "city/npc/humanoid_status_npc.h"
#include "city/traffic/traffic_light.h"
#include "city/traffic/traffic_manager.h"
#include "combat/heroes/player_ability_manager.h"
#include "combat/heroes/super_kick.h"
#include "combat/skills/player_character_skill.h"
#include "combat/skills/player_skill_controller.h"
#include "combat/weapons/choose_weapon_panel.h"
#include "combat/weapons/range_weapon_projectile.h"
#include "combat/weapons/ranged_weapon.h"
#include "combat/weapons/weapon.h"
#include "combat/weapons/weapon_controller.h"
#include "core/persistence/base_profile.h"
#include "core/quality/quality_manager.h"
#include "core/world/object_respawner.h"
#include "core/world/pseudo_dynamic_object.h"
#include "core/world/sector_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/platform/ad_networks.h"
#include "engine/platform/analytics_service.h"
#include "engine/scenes/scene_system.h"
#include "interface/hud/ui_game.h"
#include "items_shop/items/game_item_ability.h"
#include "items_shop/pickups/pick_up.h"
#include "missions/bosses/boss_hit_entity.h"
#include "missions/bosses/boss_manager.h"
#include "missions/bosses/mission_config_base.h"
#include "missions/bosses/mission_manager.h"
#include "missions/bosses/mission_manager_variables.h"
#include "missions/bosses/trigger_point.h"
#include "missions/extra/extra_mission_game_play.h"
#include "missions/extra/extra_mission_game_play_result_ui.h"
#include "missions/extra/extra_missions_manager.h"
#include "missions/extra/transformer_log_helpler.h"
#include "missions/invasion/ai_controller.h"
#include "missions/invasion/toilet_enemy.h"
#include "missions/invasion/toilet_spawner_manager.h"
#include "missions/invasion/warning.h"
#include "missions/quests/game_event_manager.h"
#include "missions/quests/qwest.h"
#include "missions/quests/qwest_profile.h"
#include "player/body/player.h"
#include "player/body/player_die_manager.h"
#include "player/body/player_manager.h"
#include "player/interactions/player_interactions_manager.h"
#include "player/movement/animation_controller.h"
#include "player/progress/player_info_manager.h"
#include "player/progress/stats_list.h"
#include "player/progress/stats_manager.h"
#include "player/world/entity_manager.h"
#include "services/analytics/fir_helper.h"
#include "vehicles/body/drivable_vehicle.h"
#include "vehicles/body/garage_sensor.h"
#include "vehicles/body/police_siren.h"
#include "vehicles/body/vehicle_status.h"
#include "vehicles/drivers/autopilot.h"
#include "vehicles/drivers/dummy_driver.h"
#include "vehicles/guns/helicopter_gun_controller.h"
#include "vehicles/guns/tank_gun_controller.h"
#include "vehicles/models/car_controller.h"
#include "vehicles/models/drivable_helicopter.h"
#include "vehicles/models/drivable_tank.h"
#include "vehicles/models/helicopter_controller.h"

namespace app {
namespace {

// The names of the car smoke states, by their number.
constexpr const char* kSmokeNames[] = {"None", "Low", "Medium", "Critical"};

using game::player::PlayerInfoManager;
using game::player::PlayerInfoType;

constexpr PlayerInfoType kWallet[] = {PlayerInfoType::Money, PlayerInfoType::Gems, PlayerInfoType::Experience,
                                      PlayerInfoType::LvL};

// The wallet's values as stored in the profile (-1 for a key that is not there).
engine::Json StoredWallet() {
    engine::Json stored = engine::Json::object();
    for (PlayerInfoType type : kWallet) {
        const std::string key = PlayerInfoManager::KeyOf(type);
        stored[key] = game::core::BaseProfile::HasKey(key)
                          ? game::core::BaseProfile::ResolveValueWitoutDefault<int32_t>(key).value_or(-1)
                          : -1;
    }
    return stored;
}

bool WalletStored() {
    PlayerInfoManager* wallet = PlayerInfoManager::Instance();
    if (wallet == nullptr) return false;
    const engine::Json stored = StoredWallet();
    return std::all_of(std::begin(kWallet), std::end(kWallet), [&](PlayerInfoType type) {
        return stored[PlayerInfoManager::KeyOf(type)].get<int>() == wallet->GetInfoValue(type);
    });
}

// The events the game logged through its analytics gateway, which writes one line for each,
// whether the service took it, it waits for the service, or there was no gateway to keep it.
int LoggedAnalyticsEvents(const engine::LogCapture& log) {
    int logged = 0;
    for (const engine::LogEntry& entry : log.Entries()) {
        const std::string_view line = entry.message;
        if (line.starts_with("roraz: fir log1 event=") || line.starts_with("roraz: fir memlog=")) ++logged;
    }
    return logged;
}

// The interstitials the game asked for, by placement: the ads facade writes one line for each.
engine::Json InterstitialsAsked(const engine::LogCapture& log) {
    constexpr std::string_view prefix = "roraz: ads helper showFull issplash=";
    constexpr std::string_view where = ", where=";
    std::map<std::string, int> asked;
    for (const engine::LogEntry& entry : log.Entries()) {
        const std::string_view line = entry.message;
        if (!line.starts_with(prefix)) continue;
        const size_t at = line.find(where);
        if (at != std::string_view::npos) ++asked[std::string(line.substr(at + where.size()))];
    }
    engine::Json out = engine::Json::object();
    for (const auto& [placement, count] : asked) out[placement] = count;
    return out;
}

const char* DamageName(game::player::DamageType type) {
    using game::player::DamageType;
    switch (type) {
        case DamageType::Instant:
            return "Instant";
        case DamageType::MeleeHit:
            return "MeleeHit";
        case DamageType::Bullet:
            return "Bullet";
        case DamageType::Explosion:
            return "Explosion";
        case DamageType::Water:
            return "Water";
        case DamageType::Collision:
            return "Collision";
        case DamageType::Energy:
            return "Energy";
        case DamageType::Skill:
            return "Skill";
    }
    return "Instant";
}

// The name of the resurrection point nearest to a position, or "where it lay".
std::string NearestPoint(const game::player::PlayerDieManager& deaths, engine::Vector3 at) {
    std::string name = "where it lay";
    float best = 1.0f;  // a point counts when the hero stands on it
    auto consider = [&](const engine::Transform* point) {
        if (point == nullptr) return;
        const float d = engine::Distance(point->Position(), at);
        if (d < best) {
            best = d;
            name = point->GetGameObject().Name();
        }
    };
    consider(deaths.HospitalRessurectPoint.Get());
    consider(deaths.PoliceRessurectPoint.Get());
    for (const auto& port : deaths.Ports) consider(port.Get());
    return name;
}

// The summary's name of a camera effect's kind; empty for the kinds it does not follow.
const char* EffectKind(const game::camera_controls::CameraEffect& effect) {
    namespace cc = game::camera_controls;
    if (dynamic_cast<const cc::FireKick*>(&effect) != nullptr) return "FireKick";
    if (dynamic_cast<const cc::SprintShake*>(&effect) != nullptr) return "SprintShake";
    if (dynamic_cast<const cc::SkillShake*>(&effect) != nullptr) return "SkillShake";
    if (dynamic_cast<const cc::Fall*>(&effect) != nullptr) return "Fall";
    return "";
}

template <class T>
std::pair<int, int> ActiveOfAll() {
    int all = 0, active = 0;
    engine::World::Current().ForEachObject([&](engine::GameObject& g) {
        if (g.GetComponent<T>() == nullptr) return;
        ++all;
        if (g.ActiveInHierarchy()) ++active;
    });
    return {active, all};
}

}  // namespace

SessionRecorder::SessionRecorder(engine::World& world) : world_(world) {
    sceneLoaded_ = world.scenes.sceneLoaded.Join(
        [this](engine::Scene& scene, engine::LoadSceneMode) { scenes_.push_back(scene.Name()); });
    enemyKill_ = game::missions::ExtraMissionGamePlay::OnKillEnemy().Join([this](bool isBoss) {
        ++enemies_.kills;
        if (isBoss) ++enemies_.bossKills;
        using game::missions::ToiletSpawnerManager;
        if (ToiletSpawnerManager::GetSpawnType() == ToiletSpawnerManager::SpawnType::Invasion) ++enemies_.invasionKills;
    });
    playerKill_ = game::player::EntityManager::Instance().PlayerKillEvent.Join(
        [this](game::player::HitEntity*) { ++playerKills_; });
    for (const char* name : {"Aim", "Fire", "Sprint", "Jump", "Crouch", "ShootRope"}) slots_.heldFrames[name] = 0;
}

SessionRecorder::~SessionRecorder() = default;

void SessionRecorder::FollowHero() {
    game::player::PlayerManager* players = game::player::PlayerManager::Instance();
    game::player::Player* body = players != nullptr ? players->Player.Get() : nullptr;
    if (body == nullptr) return;
    game::player::AnimationController* controller = body->animController.Get();
    const engine::Vector3 at = body->GetTransform().Position();
    if (heroBody_.Get() != body) {
        heroBody_.Reset(body);
        hero_.last = at;
        if (controller != nullptr) heroJump_ = controller->JumpEvent.Join([this] { ++hero_.jumps; });
        heroHurt_ = body->DamageEvent.Join([this, body](float, game::player::HitEntity* owner) {
            if (owner == nullptr || owner->Faction != game::city::Faction::Gang) return;
            if (body->LastDamageType == game::player::DamageType::Bullet) ++fights_.shotsTaken;
            if (body->LastDamageType == game::player::DamageType::MeleeHit) ++fights_.blowsTaken;
        });
    }
    if (!body->GetGameObject().ActiveInHierarchy()) return;
    const float dx = at.x - hero_.last.x;
    const float dz = at.z - hero_.last.z;
    if (controller != nullptr && controller->AnimOnGround && !body->IsSwimming) {
        hero_.distanceOnFoot += std::sqrt(dx * dx + dz * dz);
    }
    if (body->IsSwimming) ++hero_.swimFrames;
    hero_.last = at;
}

void SessionRecorder::FollowCamera() {
    game::camera_controls::CameraManager* cameras = game::camera_controls::CameraManager::Instance();
    const game::camera_controls::CameraMode* mode = cameras != nullptr ? cameras->GetCurrentCameraMode() : nullptr;
    if (mode == nullptr) return;
    const std::string kind = game::camera_controls::Modes2::Name(mode->Type());
    const game::camera_controls::Config* preset = mode->config.Get();
    const std::string presetMode = preset != nullptr ? preset->GetCurrentMode() : std::string();
    if (camera_.mode.empty()) {
        camera_.mode = kind;
        camera_.preset = presetMode;
        if (!presetMode.empty()) ++camera_.presetsEntered[presetMode];
    }
    if (kind != camera_.mode) {
        ++camera_.modeChanges;
        camera_.mode = kind;
    }
    if (presetMode != camera_.preset) {
        ++camera_.presetChanges;
        camera_.preset = presetMode;
        if (!presetMode.empty()) ++camera_.presetsEntered[presetMode];
    }
    if (const game::camera_controls::EffectManager* effects = game::camera_controls::EffectManager::Instance()) {
        for (const auto& ref : effects->effects) {
            const game::camera_controls::CameraEffect* effect = ref.Get();
            const std::string kind = effect != nullptr ? EffectKind(*effect) : "";
            if (kind.empty()) continue;
            const auto last = camera_.effectTimeout.try_emplace(kind, -1.0f).first;
            const float now = effect->Playing() ? effect->timeout : -1.0f;
            const bool restarted = now >= 0 && last->second >= 0 && now < last->second && !effect->Loop;
            if ((now >= 0 && last->second < 0) || restarted) ++camera_.effectsPlayed[kind];
            last->second = now;
        }
    }
    const game::player::Player* body = heroBody_.Get();
    if (body != nullptr && cameras->MainCamera) {
        const engine::Vector3 view = cameras->MainCamera->GetTransform().Forward();
        const engine::Vector3 heading = body->GetTransform().Forward();
        const float turn = std::fabs(engine::DeltaAngle(std::atan2(heading.x, heading.z) * engine::Rad2Deg,
                                                        std::atan2(view.x, view.z) * engine::Rad2Deg));
        camera_.maxTurn = std::max(camera_.maxTurn, turn);
    }
}

void SessionRecorder::FollowWeapons() {
    game::player::Player* body = heroBody_.Get();
    game::combat::WeaponController* weapons = body != nullptr ? body->WeaponController() : nullptr;
    if (weapons != nullptr) {
        for (const game::combat::WeaponSlot& slot : weapons->WeaponSet.Slots) {
            auto* gun = dynamic_cast<game::combat::RangedWeapon*>(slot.WeaponInstance.Get());
            if (gun == nullptr) continue;
            const uint64_t key = (static_cast<uint64_t>(gun->HandleIndex()) << 32) | gun->HandleGeneration();
            if (!combat_.guns.count(key)) {
                combat_.guns[key] = gun->AfterAttackEvent.Join([this](game::combat::Weapon&) { ++combat_.shots; });
            }
            bool& was = combat_.recharging[key];
            if (gun->IsRecharging && !was) ++combat_.reloads;
            was = gun->IsRecharging;
        }
    }
    // Looked for only while none is known: each city has its own panel.
    if (!combat_.choice) {
        if (auto* choice = engine::FindObjectOfType<game::combat::ChooseWeaponPanel>(true)) {
            combat_.earlierOpenings += combat_.lastOpenings;
            combat_.lastOpenings = 0;
            combat_.choice.Reset(choice);
        }
    }
    if (const auto* choice = combat_.choice.Get()) combat_.lastOpenings = choice->counter;
    for (size_t i = 0; i < combat_.dummies.size(); ++i) {
        const game::player::HitEntity* dummy = combat_.dummies[i].Get();
        if (dummy != nullptr && dummy->IsDead() && !combat_.dummyDown[i]) {
            combat_.dummyDown[i] = true;
            ++combat_.dummiesDown;
        }
    }
    // A later city has dummies of its own: looked for again once the last city's are gone.
    if (std::any_of(combat_.dummies.begin(), combat_.dummies.end(), [](const auto& d) { return bool(d); })) return;
    combat_.dummies.clear();
    combat_.dummyDown.clear();
    combat_.dummyHits.clear();
    for (const char* name : {"TargetDummy1", "TargetDummy2"}) {
        engine::GameObject* dummy = engine::GameObject::Find(name);
        auto* status = dummy != nullptr ? dummy->GetComponent<game::player::HitEntity>() : nullptr;
        if (status == nullptr) continue;
        combat_.dummies.emplace_back(status);
        combat_.dummyDown.push_back(false);
        ++combat_.dummiesPlaced;
        engine::Ref<game::player::HitEntity> self(status);
        combat_.dummyHits.push_back(status->OnHitEvent.Join([this, self](game::player::HitEntity* owner) {
            const game::player::HitEntity* target = self.Get();
            if (target == nullptr || owner == nullptr || owner != heroBody_.Get()) return;
            if (target->LastDamageType == game::player::DamageType::MeleeHit) ++combat_.meleeHits;
            if (target->LastDamageType == game::player::DamageType::Bullet) ++combat_.bulletHits;
        }));
    }
}

void SessionRecorder::FollowTwoWheelers() {
    const auto* interactions = game::player::PlayerInteractionsManager::Instance();
    const auto* vehicle =
        interactions != nullptr && interactions->inVehicle ? interactions->LastDrivableVehicle.Get() : nullptr;
    using game::vehicles::VehicleType;
    const VehicleType type = vehicle != nullptr ? vehicle->GetVehicleType() : VehicleType::Car;
    const bool riding = vehicle != nullptr && (type == VehicleType::Bicycle || type == VehicleType::Motorbike);
    if (riding) {
        const engine::Vector3 at = vehicle->GetTransform().Position();
        if (twoWheelers_.riding) {
            const float dx = at.x - twoWheelers_.last.x;
            const float dz = at.z - twoWheelers_.last.z;
            (type == VehicleType::Bicycle ? twoWheelers_.bicycleMetres : twoWheelers_.motorcycleMetres) +=
                std::sqrt(dx * dx + dz * dz);
        }
        twoWheelers_.last = at;
    } else if (twoWheelers_.riding) {
        // Off the saddle as a ragdoll: thrown, not got off.
        const game::player::Player* body = heroBody_.Get();
        if (body != nullptr && body->GetCurrentRagdoll() != nullptr) ++twoWheelers_.ridersThrown;
    }
    twoWheelers_.riding = riding;
}

void SessionRecorder::FollowMoves() {
    game::player::Player* body = heroBody_.Get();
    const game::player::AnimationController* controller = body != nullptr ? body->animController.Get() : nullptr;
    if (controller == nullptr) return;
    // Counts a move each time it starts.
    auto starts = [](bool now, bool& was, int& count) {
        if (now && !was) ++count;
        was = now;
    };
    const auto* interactions = game::player::PlayerInteractionsManager::Instance();
    const bool inVehicle = interactions != nullptr && interactions->inVehicle;
    const bool wasInVehicle = moves_.inVehicle;
    starts(inVehicle, moves_.inVehicle, moves_.vehicleEntries);
    if (wasInVehicle && !inVehicle) ++moves_.vehicleExits;
    if (const auto* vehicle = inVehicle ? interactions->LastDrivableVehicle.Get() : nullptr) {
        const engine::Vector3 at = vehicle->GetTransform().Position();
        if (wasInVehicle) {
            const float dx = at.x - moves_.vehicleLast.x;
            const float dz = at.z - moves_.vehicleLast.z;
            moves_.metresDriven += std::sqrt(dx * dx + dz * dz);
        }
        moves_.vehicleLast = at;
        ++moves_.framesInVehicle;
        if (const auto* brain = dynamic_cast<const game::vehicles::CarController*>(vehicle->controller.Get()))
            moves_.highestGear = std::max(moves_.highestGear, brain->currGear);
        // The driven car's status: each drop of its health is a hit; the smoke is the last seen.
        if (const auto* status = vehicle->GetGameObject().GetComponentInChildren<game::vehicles::VehicleStatus>()) {
            const float health = status->Health.Current;
            if (wasInVehicle && moves_.carHealth >= 0 && health < moves_.carHealth) ++moves_.carHits;
            moves_.carHealth = health;
            moves_.carHealthMax = status->Health.Max;
            moves_.carSmoke = static_cast<int>(status->CurrentSmokeState());
        }
    }
    using game::player::AnimState;
    starts(controller->CurAnimState() == AnimState::Obstacle, moves_.vaulting, moves_.vaults);
    starts(controller->IsWallClimbing(), moves_.climbing, moves_.wallClimbs);
    if (controller->IsWallClimbing())
        moves_.highestClimb = std::max(moves_.highestClimb, body->GetTransform().Position().y);
    starts(controller->IsSuperFlying, moves_.flying, moves_.flights);
    if (controller->IsSuperFlying) ++moves_.framesFlying;
    starts(controller->IsGliding(), moves_.gliding, moves_.glides);
    if (controller->IsGliding()) ++moves_.framesGliding;
    starts(controller->IsRopeFlying(), moves_.roping, moves_.ropeShots);
}

void SessionRecorder::FollowAircraft() {
    const auto* interactions = game::player::PlayerInteractionsManager::Instance();
    const bool inVehicle = interactions != nullptr && interactions->inVehicle;
    const auto* copter =
        inVehicle ? dynamic_cast<const game::vehicles::DrivableHelicopter*>(interactions->LastDrivableVehicle.Get())
                  : nullptr;
    game::vehicles::AircraftGunController* guns = copter != nullptr ? copter->gunControllerLocal.Get() : nullptr;
    const auto* flight = copter != nullptr
                             ? dynamic_cast<const game::vehicles::HelicopterController*>(copter->controller.Get())
                             : nullptr;
    if (flight != nullptr && flight->IsInitialized && !flight->IsGrounded()) {
        ++aircraft_.framesFlown;
        aircraft_.highest = std::max(aircraft_.highest, copter->GetTransform().Position().y);
    }
    // The counters start again with each attaching of the guns.
    if (guns != nullptr && guns == aircraft_.guns.Get()) {
        aircraft_.gunShots += guns->minigunShots - aircraft_.lastShots;
        aircraft_.rockets += guns->rocketsLaunched - aircraft_.lastRockets;
    }
    aircraft_.guns.Reset(guns);
    aircraft_.lastShots = guns != nullptr ? guns->minigunShots : 0;
    aircraft_.lastRockets = guns != nullptr ? guns->rocketsLaunched : 0;
}

void SessionRecorder::FollowAccessories() {
    Accessories& a = accessories_;
    const auto* interactions = game::player::PlayerInteractionsManager::Instance();
    auto* tank = interactions != nullptr && interactions->inVehicle
                     ? dynamic_cast<game::vehicles::DrivableTank*>(interactions->LastDrivableVehicle.Get())
                     : nullptr;
    if (tank != nullptr) {
        const engine::Vector3 at = tank->GetTransform().Position();
        if (a.inTank) {
            const float dx = at.x - a.tankLast.x;
            const float dz = at.z - a.tankLast.z;
            a.tankMetres += std::sqrt(dx * dx + dz * dz);
        }
        a.tankLast = at;
        if (const game::vehicles::TankGunController* gun = tank->gunControll.Get()) {
            // The cannon's cartridge holds what is left to fire before the reload: each drop is a shell.
            if (const auto* cannon = gun->tankWeapon.Get()) {
                const int loaded = cannon->AmmoInCartridgeCount();
                if (a.cannonLoaded >= 0 && loaded < a.cannonLoaded) a.shells += a.cannonLoaded - loaded;
                a.cannonLoaded = loaded;
            }
            if (const engine::GameObject* tower = gun->Tower.Get()) {
                const engine::Vector3 turret = tower->GetTransform().Forward();
                const engine::Vector3 hull = tank->GetTransform().Forward();
                const float turn = std::fabs(engine::DeltaAngle(std::atan2(hull.x, hull.z) * engine::Rad2Deg,
                                                                std::atan2(turret.x, turret.z) * engine::Rad2Deg));
                a.turretTurn = std::max(a.turretTurn, turn);
            }
        }
    }
    a.inTank = tank != nullptr;
    if (!a.inTank) a.cannonLoaded = -1;
    // Police cars come out of the pools now and then: look for new sirens once a second.
    if (a.sirenSearch-- <= 0) {
        a.sirenSearch = 60;
        world_.ForEachObject([&](engine::GameObject& g) {
            auto* siren = g.GetComponent<game::vehicles::PoliceSiren>();
            if (siren == nullptr) return;
            if (std::none_of(a.sirens.begin(), a.sirens.end(), [&](const auto& r) { return r.Get() == siren; }))
                a.sirens.emplace_back(siren);
        });
        if (!a.bay) a.bay.Reset(engine::FindObjectOfType<game::vehicles::GarageSensor>(true));
    }
    if (const game::vehicles::GarageSensor* bay = a.bay.Get()) {
        a.bayVehiclesMost = std::max(a.bayVehiclesMost, static_cast<int>(bay->EnteredVehicles().size()));
        if (bay->GarageOccupied()) ++a.bayOccupiedFrames;
    }
}

void SessionRecorder::FollowFights() {
    const game::city::TrafficManager* traffic = game::city::TrafficManager::Instance();
    if (traffic == nullptr) return;
    fights_.mostStars = std::max(fights_.mostStars, traffic->currStarsCount);
    const game::player::Player* hero = heroBody_.Get();
    for (const auto& listed : traffic->spawnedVehicle) {
        game::vehicles::DrivableVehicle* car = listed.Get();
        auto* pilot =
            car != nullptr ? car->GetGameObject().GetComponentInChildren<game::vehicles::Autopilot>(true) : nullptr;
        if (pilot == nullptr) continue;
        auto known = std::find_if(fights_.pilots.begin(), fights_.pilots.end(),
                                  [pilot](const Fights::Pilot& p) { return p.pilot.Get() == pilot; });
        if (known == fights_.pilots.end()) {
            fights_.pilots.push_back({engine::Ref<game::vehicles::Autopilot>(pilot)});
            known = std::prev(fights_.pilots.end());
        }
        const engine::Rigidbody* chased = pilot->target.Get();
        const bool chasing = pilot->isWorking && hero != nullptr && chased != nullptr &&
                             chased->GetGameObject().GetComponentInParent<game::player::Player>() == hero;
        if (chasing && !known->chasing) ++fights_.chases;
        known->chasing = chasing;
        if (pilot->DriverExit && !known->stopped) ++fights_.stops;
        known->stopped = pilot->DriverExit;
        const bool officer = pilot->DriverExit && pilot->instanceDriver;
        if (officer && !known->officer) ++fights_.officersOut;
        known->officer = officer;
    }
    // Gang members who came out to fight, counted once each as they go down.
    if (frames_ % 10 != 0) return;
    world_.ForEachObject([&](engine::GameObject& g) {
        auto* status = g.GetComponent<game::city::HumanoidStatusNPC>();
        if (status == nullptr || status->Faction != game::city::Faction::Gang || !g.ActiveInHierarchy()) return;
        if (status->IsDead()) return;
        const bool seen = std::any_of(fights_.gang.begin(), fights_.gang.end(),
                                      [status](const auto& r) { return r.Get() == status; });
        if (!seen) fights_.gang.emplace_back(status);
    });
    std::erase_if(fights_.gang, [this](const engine::Ref<game::player::HitEntity>& r) {
        const game::player::HitEntity* status = r.Get();
        if (status != nullptr && !status->IsDead() && status->GetGameObject().ActiveInHierarchy()) return false;
        if (status != nullptr && status->IsDead()) ++fights_.gangDown;
        return true;
    });
}

void SessionRecorder::FollowTraffic() {
    const game::city::TrafficManager* traffic = game::city::TrafficManager::Instance();
    if (traffic == nullptr) return;
    if (!traffic_.lightsFound) {
        traffic_.lightsFound = true;
        world_.ForEachObject([&](engine::GameObject& g) {
            if (auto* light = g.GetComponent<game::city::TrafficLight>())
                traffic_.lights.emplace_back(light, static_cast<int>(light->CurrentColor()));
            if (auto* lod = g.GetComponent<game::city::DoubleRenderLod>()) traffic_.lods.emplace_back(lod);
        });
    }
    // The level-of-detail objects whose near renderer the camera's view switched on.
    int drawn = 0;
    for (const auto& ref : traffic_.lods) {
        const game::city::DoubleRenderLod* lod = ref.Get();
        const engine::Renderer* lamp = lod != nullptr ? lod->nearLod.Get() : nullptr;
        if (lamp != nullptr && lamp->Enabled()) ++drawn;
    }
    if (!traffic_.lods.empty()) {
        traffic_.lodsDrawn += drawn;
        ++traffic_.lodFrames;
    }
    for (auto& [ref, color] : traffic_.lights) {
        const game::city::TrafficLight* light = ref.Get();
        if (light == nullptr) continue;
        const int now = static_cast<int>(light->CurrentColor());
        if (now != color && color != static_cast<int>(game::city::TrafficLightColor::None)) ++traffic_.lightChanges;
        color = now;
    }
    int out = 0;
    for (const auto& listed : traffic->spawnedVehicle) {
        game::vehicles::DrivableVehicle* car = listed.Get();
        if (car == nullptr) continue;
        ++out;
        auto known = std::find_if(traffic_.cars.begin(), traffic_.cars.end(),
                                  [&](const Traffic::Car& c) { return c.body.Get() == car && c.out; });
        if (known != traffic_.cars.end()) continue;
        traffic_.cars.push_back({engine::Ref<game::vehicles::DrivableVehicle>(car), car->GetTransform().Position()});
        if (car->GetGameObject().GetComponentInChildren<game::vehicles::Autopilot>(true) != nullptr) ++traffic_.police;
    }
    traffic_.mostAtOnce = std::max(traffic_.mostAtOnce, out);
    for (Traffic::Car& c : traffic_.cars) {
        if (!c.out) continue;
        game::vehicles::DrivableVehicle* car = c.body.Get();
        const bool listed =
            car != nullptr && std::any_of(traffic->spawnedVehicle.begin(), traffic->spawnedVehicle.end(),
                                          [&](const auto& r) { return r.Get() == car; });
        if (!listed) {
            c.out = false;
            ++traffic_.returned;
            continue;
        }
        const engine::Vector3 at = car->GetTransform().Position();
        const float dx = at.x - c.last.x;
        const float dz = at.z - c.last.z;
        const float step = std::sqrt(dx * dx + dz * dz);
        if (step < 5) traffic_.metresDriven += step;  // a jump is a respawn, not a drive
        c.last = at;
        const float speed = std::abs(car->Speed());
        if (c.moving && speed < 1) ++traffic_.stops;
        if (speed > 10) c.moving = true;
        if (speed < 1) c.moving = false;
    }
    for (const auto& listed : traffic->spawnedNpcs) {
        game::city::BaseNPC* npc = listed.Get();
        if (npc == nullptr || npc->GetTransform().Parent() != &traffic->GetTransform()) continue;
        if (std::none_of(traffic_.pedestrians.begin(), traffic_.pedestrians.end(),
                         [&](const auto& r) { return r.Get() == npc; })) {
            traffic_.pedestrians.emplace_back(npc);
            ++traffic_.pedestriansSpawned;
        }
    }
}

void SessionRecorder::FollowFighters() {
    const auto fightingBrain = [](const game::city::BaseNPC& npc) {
        return npc.GetGameObject().ActiveInHierarchy()
                   ? dynamic_cast<const game::city::SmartHumanoidController*>(npc.CurrentController())
                   : nullptr;
    };
    // Whoever is alarmed anywhere, looked for a few times a second.
    if (frames_ % 10 == 0) {
        world_.ForEachObject([&](engine::GameObject& g) {
            auto* npc = g.GetComponent<game::city::BaseNPC>();
            if (npc == nullptr || fightingBrain(*npc) == nullptr) return;
            const bool known = std::any_of(people_.fighters.begin(), people_.fighters.end(),
                                           [&](const People::Fighter& f) { return f.body.Get() == npc; });
            if (!known) people_.fighters.push_back({engine::Ref<game::city::BaseNPC>(npc)});
        });
    }
    for (People::Fighter& fighter : people_.fighters) {
        const game::city::BaseNPC* npc = fighter.body.Get();
        const auto* smart = npc != nullptr ? fightingBrain(*npc) : nullptr;
        const bool dead = npc != nullptr && npc->StatusNpc && npc->StatusNpc->IsDead();
        if (smart != nullptr && !fighter.smart) ++people_.alarmed;
        if (smart == nullptr && fighter.smart && npc != nullptr && npc->GetGameObject().ActiveInHierarchy() && !dead)
            ++people_.calmedDown;
        const int state = smart != nullptr ? static_cast<int>(smart->CurrentActionState()) : 0;
        if (state != fighter.state && state == static_cast<int>(game::city::ActionState::Enemy)) ++people_.fought;
        if (state != fighter.state && state == static_cast<int>(game::city::ActionState::RunOut)) ++people_.fled;
        fighter.smart = smart != nullptr;
        fighter.state = state;
    }
}

void SessionRecorder::FollowExtra() {
    using namespace game::missions;
    if (const ExtraMissionsManager* ladder = ExtraMissionsManager::Instance()) {
        extra_.levels = static_cast<int>(ladder->GetMissions().size());
        extra_.unlocked = ExtraMissionsManager::CurrentLevel();
        extra_.selected = ladder->GetSelectedLevel();
    }
    if (const ExtraMissionGamePlay* run = ExtraMissionGamePlay::Instance()) {
        static constexpr const char* kinds[] = {"None", "KillEnemies", "KillBosses", "ClearWaves", "Survival"};
        extra_.mission = kinds[static_cast<int>(run->currentMission.missionType)];
        extra_.kills = run->killedEnemies + run->killedBosses;
        if (const ExtraMissionGamePlayResultUI* result = run->resultUI.Get()) {
            const bool layer = result->GetGameObject().ActiveInHierarchy();
            auto rises = [](bool now, bool& was, int& count) {
                if (now && !was) ++count;
                was = now;
            };
            rises(layer && result->popupSecondChance.IsShowing(), extra_.offerShowing, extra_.secondChanceOffers);
            const engine::GameObject* win = result->popupWin.root.Get();
            const engine::GameObject* lose = result->popupLose.root.Get();
            rises(layer && win != nullptr && win->ActiveSelf(), extra_.winShowing, extra_.wins);
            rises(layer && lose != nullptr && lose->ActiveSelf(), extra_.loseShowing, extra_.losses);
        }
    }
    if (const TransformerLogHelpler* playLog = TransformerLogHelpler::Instance()) {
        extra_.logMode = !playLog->startCollectLog ? "stopped" : playLog->IsFreeMode() ? "free play" : "extra mission";
        extra_.logDeaths = playLog->log.totalDiesTimes;
        extra_.logSkills = playLog->log.skills;
        extra_.logRopeShots = playLog->log.useRopeShooter;
        extra_.logTransformations = playLog->log.transformation;
        extra_.logSeconds = std::round(static_cast<double>(playLog->log.playTimeSeconds) * 10) / 10;
    }
}

void SessionRecorder::FollowQuests() {
    const int64_t money = PlayerInfoManager::Money();
    const int64_t experience = PlayerInfoManager::Experience();
    game::missions::GameEventManager* hub = game::missions::GameEventManager::Instance();
    // Gone from the active list: completed when its name is stored, else failed. The stored
    // status is read only then, not every frame.
    auto settle = [&](const std::string& name) {
        if (game::missions::QwestProfile::QwestStatus().count(name) > 0) {
            ++quests_.tasksDone;
            quests_.completed.push_back(name);
            quests_.moneyPaid += money - quests_.money;
            quests_.experiencePaid += experience - quests_.experience;
        } else {
            ++quests_.failed;
        }
    };
    // The hub went with its city (or another took its place): its quests are gone too.
    if (quests_.followedHub.Get() != hub) {
        for (const auto& [quest, followed] : quests_.current) settle(followed.name);
        quests_.current.clear();
        quests_.followedHub.Reset(hub);
    }
    if (hub != nullptr) {
        if (!quests_.counted) {
            quests_.counted = true;
            quests_.waiting = static_cast<int>(hub->availableQwests.size());
        }
        for (const game::missions::Qwest* quest : hub->ActiveQwests) {
            if (quest == nullptr) continue;
            auto known = quests_.current.find(quest);
            if (known == quests_.current.end()) {
                quests_.started.push_back(quest->Name);
                quests_.current[quest] = {quest->currentTask, quest->Name};
            } else if (known->second.task != quest->currentTask) {
                ++quests_.tasksDone;
                known->second.task = quest->currentTask;
            }
        }
        for (auto it = quests_.current.begin(); it != quests_.current.end();) {
            if (std::find(hub->ActiveQwests.begin(), hub->ActiveQwests.end(), it->first) != hub->ActiveQwests.end()) {
                ++it;
                continue;
            }
            settle(it->second.name);
            it = quests_.current.erase(it);
        }
    }
    quests_.money = money;
    quests_.experience = experience;
}

void SessionRecorder::FollowMissions() {
    using game::missions::MissionState;
    game::missions::MissionManager* manager = game::missions::MissionManager::Instance();
    if (manager == nullptr || manager->m_Variables == nullptr) return;
    game::missions::MissionManagerVariables& shared = *manager->m_Variables;
    missions_.triggered.resize(static_cast<size_t>(shared.Count()), false);
    for (int i = 0; i < shared.Count(); ++i) {
        const game::missions::TriggerPoint* trigger = shared[i].startPointTrigger.Get();
        const bool now = trigger != nullptr && trigger->Triggered();
        if (now && !missions_.triggered[static_cast<size_t>(i)]) ++missions_.offered;
        missions_.triggered[static_cast<size_t>(i)] = now;
    }
    const game::missions::MissionConfigBase* mission = shared.m_CurrentMission.get();
    if (!missions_.running && !manager->MissionInactive()) {
        missions_.running = true;
        missions_.bossDead = false;
        missions_.accepted.push_back(mission != nullptr ? mission->Title() : std::string("?"));
    }
    if (!missions_.running) return;
    const game::missions::BossManager* boss = shared.m_CurrentBoss.Get();
    const game::missions::BossHitEntity* health = boss != nullptr ? boss->m_HitEntity.Get() : nullptr;
    if (boss != nullptr) missions_.bossHealth = boss->GetHpStatus();
    if (!missions_.bossDead && health != nullptr && health->Dead) {
        missions_.bossDead = true;
        ++missions_.bossesKilled;
    }
    // The wallet as it stood while the boss lived: the first reward lands in the frame it dies.
    if (!missions_.bossDead) {
        missions_.moneyAtDeath = PlayerInfoManager::Money();
        missions_.gemsAtDeath = PlayerInfoManager::Gems();
    }
    if (!manager->MissionInactive()) return;
    missions_.running = false;
    if (missions_.bossDead) {
        missions_.moneyPaid += PlayerInfoManager::Money() - missions_.moneyAtDeath;
        missions_.gemsPaid += PlayerInfoManager::Gems() - missions_.gemsAtDeath;
    } else {
        ++missions_.defeated;
    }
    const game::player::Player* body = heroBody_.Get();
    if (body != nullptr && mission != nullptr &&
        glm::distance(body->GetTransform().Position(), mission->ExitPosition().position) < 3) {
        ++missions_.backInCity;
    }
}

void SessionRecorder::FollowBosses() {
    // A boss lives for a whole mission: a look every half second finds it.
    if (frames_ % 30 == 0) {
        for (game::missions::BossManager* boss : engine::FindObjectsOfType<game::missions::BossManager>()) {
            const bool known = std::any_of(bosses_.seen.begin(), bosses_.seen.end(),
                                           [&](const Bosses::Boss& b) { return b.manager.Get() == boss; });
            if (!known) bosses_.seen.push_back({engine::Ref<game::missions::BossManager>(boss), false});
        }
    }
    for (Bosses::Boss& b : bosses_.seen) {
        const game::missions::BossManager* boss = b.manager.Get();
        if (boss == nullptr || b.dead || !boss->m_HitEntity) continue;
        bosses_.lowestHealth = std::min(bosses_.lowestHealth, boss->GetHpStatus());
        if (boss->m_HitEntity->IsDead()) {
            b.dead = true;
            ++bosses_.died;
        }
    }
}

void SessionRecorder::FollowPeople() {
    const game::city::TrafficManager* traffic = game::city::TrafficManager::Instance();
    if (traffic == nullptr) return;
    if (!people_.driversFound) {
        people_.driversFound = true;
        world_.ForEachObject([&](engine::GameObject& g) {
            auto* driver = g.GetComponent<game::vehicles::DummyDriver>();
            if (driver == nullptr || !g.ActiveInHierarchy() || !driver->HaveDriver()) return;
            ++people_.driversSeated;
            people_.driverExits.push_back(driver->DummyExitEvent.Join([this] { ++people_.driversOut; }));
        });
    }
    // Everyone the traffic counts as a pedestrian, the drivers who got out among them.
    for (const auto& listed : traffic->spawnedNpcs) {
        game::city::BaseNPC* npc = listed.Get();
        if (npc == nullptr) continue;
        const bool known = std::any_of(people_.walkers.begin(), people_.walkers.end(),
                                       [&](const People::Walker& w) { return w.body.Get() == npc; });
        if (!known) people_.walkers.push_back({engine::Ref<game::city::BaseNPC>(npc), npc->GetTransform().Position()});
    }
    FollowFighters();
    for (People::Walker& walker : people_.walkers) {
        game::city::BaseNPC* npc = walker.body.Get();
        if (npc == nullptr) continue;
        const auto* status = dynamic_cast<const game::city::HumanoidStatusNPC*>(npc->StatusNpc.Get());
        const bool active = npc->GetGameObject().ActiveInHierarchy();
        // Put away as a ragdoll (a body going back to its pool has none).
        const bool down = !active && status != nullptr && status->GetRagdollHips() != nullptr;
        const bool dead = status != nullptr && status->IsDead();
        if (walker.down) {
            // Up again on its feet; one that died lying there never gets up.
            if (active && !dead) ++people_.gotUp;
            walker.down = !active && !dead;
        } else if (down && !dead) {
            ++people_.knockedOver;
            walker.down = true;
        }
        const engine::Vector3 at = npc->GetTransform().Position();
        const bool walking = active && npc->CurrentControllerType() == game::city::NPCControllerType::Pedestrian;
        if (walking && walker.walking) {
            const float dx = at.x - walker.last.x;
            const float dz = at.z - walker.last.z;
            people_.metresWalked += std::sqrt(dx * dx + dz * dz);
        }
        walker.walking = walking;
        walker.last = at;
    }
}

void SessionRecorder::FollowDeaths() {
    game::player::PlayerDieManager* manager = game::player::PlayerDieManager::Instance();
    if (manager == nullptr) return;
    if (!deaths_.joined) {
        deaths_.joined = true;
        engine::Ref<game::player::PlayerDieManager> ref(manager);
        deaths_.died = manager->PlayerDiedEvent.Join([this, ref](float) {
            ++deaths_.deaths;
            const game::player::Player* body = ref ? ref->player() : nullptr;
            if (body == nullptr) return;
            deaths_.diedAt = body->GetTransform().Position();
            deaths_.killedBy = DamageName(body->LastDamageType);
        });
        deaths_.back = manager->PlayerResurrectEvent.Join([this, ref](float) {
            ++deaths_.resurrections;
            const game::player::Player* body = ref ? ref->player() : nullptr;
            if (ref == nullptr || body == nullptr) return;
            deaths_.backAt = body->GetTransform().Position();
            deaths_.point = NearestPoint(*ref, deaths_.backAt);
            deaths_.cost = ref->currentRessurectInfo.RessurectCost;
            deaths_.moneyAtResurrection = PlayerInfoManager::Money();
            deaths_.costPending = true;
        });
    }
    // The cost is settled once it is spent (paid, or waived for an ad).
    if (deaths_.costPending && manager->currentRessurectInfo.RessurectCost == 0) {
        deaths_.costPending = false;
        deaths_.paid = deaths_.moneyAtResurrection - PlayerInfoManager::Money();
        ++deaths_.dieEvents;
    }
}

void SessionRecorder::FollowHeroes() {
    game::player::Player* body = heroBody_.Get();
    if (body == nullptr) return;
    // A new hero (a later city) brings its own kick and skill timers, restored from the profile:
    // they are where counting starts, not starts themselves.
    const bool fresh = heroes_.timersOf.Get() != body;
    heroes_.timersOf.Reset(body);
    if (auto* kick = body->GetGameObject().GetComponentInChildren<game::combat::SuperKick>(true)) {
        if (fresh) heroes_.lastKickTimer = kick->kickTimer;
        // A press sets the cooldown to its full length.
        if (kick->kickTimer > heroes_.lastKickTimer + 0.5f) {
            ++heroes_.kicks;
            engine::GameObject* target = kick->lastTarget.Get();
            heroes_.kicked.push_back(target != nullptr ? target->Name() : std::string("nothing"));
            auto* prop = target != nullptr ? target->GetComponent<game::core::PseudoDynamicObject>() : nullptr;
            if (prop != nullptr) heroes_.kickedProps.emplace_back(prop);
        }
        heroes_.lastKickTimer = kick->kickTimer;
    }
    for (auto prop = heroes_.kickedProps.begin(); prop != heroes_.kickedProps.end();) {
        if (*prop && (*prop)->IsDynamic()) {
            ++heroes_.kickedLoose;
            prop = heroes_.kickedProps.erase(prop);
        } else {
            ++prop;
        }
    }
    auto* skills = body->GetGameObject().GetComponent<game::combat::PlayerSkillController>();
    engine::Transform* root = skills != nullptr ? skills->Skill_Root.Get() : nullptr;
    if (root == nullptr) return;
    for (auto* skill : root->GetGameObject().GetComponentsInChildren<game::combat::PlayerCharacterSkill>(true)) {
        float& last = heroes_.lastCooldown[skill->SkillName()];
        if (!fresh && skill->cooldown > last + 0.5f) ++heroes_.skillStarts[skill->SkillName()];
        last = skill->cooldown;
    }
}

void SessionRecorder::FollowInvasion() {
    using game::missions::ToiletSpawnerManager;
    const ToiletSpawnerManager* director = ToiletSpawnerManager::Instance();
    if (director == nullptr) return;
    const game::missions::AIController* registry = director->aiController.Get();
    if (director->spawnType == ToiletSpawnerManager::SpawnType::ExtraMission) {
        invasion_.missionPlaced = director->PlacedCounts();
        if (registry != nullptr)
            invasion_.mostMissionEnemies =
                std::max(invasion_.mostMissionEnemies, static_cast<int>(registry->listEnemies.size()));
        if (invasion_.present) return;
    }
    // A later city's director that has not started an invasion keeps the one already seen.
    if (invasion_.present && invasion_.state == std::string("invasion") &&
        director->spawnType != ToiletSpawnerManager::SpawnType::Invasion)
        return;
    invasion_.present = true;
    static constexpr const char* kStates[] = {"waves", "mission", "invasion"};
    invasion_.state = kStates[static_cast<int>(director->spawnType)];
    invasion_.level = ToiletSpawnerManager::GetLevel();
    invasion_.seconds = director->invasionSpawnState.timeCountTenMinutes;
    invasion_.placed = director->PlacedCounts();
    if (registry != nullptr) {
        invasion_.mostEnemies = std::max(invasion_.mostEnemies, static_cast<int>(registry->listEnemies.size()));
        invasion_.mostAllies = std::max(invasion_.mostAllies, static_cast<int>(registry->listCameraMan.size()));
        invasion_.bossesAlive = static_cast<int>(registry->listBoss.size());
        for (const auto& boss : registry->listBoss)
            if (const game::missions::ToiletEnemy* b = boss.Get(); b != nullptr && b->Health.Max > 0)
                invasion_.bossLowestHealth = std::min(invasion_.bossLowestHealth, b->Health.Current / b->Health.Max);
    }
}

void SessionRecorder::FollowEnemies() {
    using game::missions::ToiletEnemyStateType;
    if (const auto* hud = game::interface::UIGame::Instance())
        if (const game::missions::Warning* banners = hud->warning.Get()) {
            if (enemies_.bannersOf.Get() != banners) {
                enemies_.earlierBanners = enemies_.banners;
                enemies_.bannersOf.Reset(banners);
            }
            enemies_.banners = enemies_.earlierBanners + banners->shownCount;
            enemies_.lastBanner = banners->lastPanel;
        }
    const game::missions::AIController* registry = game::missions::AIController::Instance();
    if (registry == nullptr) return;
    int patrolling = 0;
    int hunting = 0;
    for (const auto* list : {&registry->listEnemies, &registry->listBoss})
        for (const auto& r : *list) {
            const game::missions::ToiletEnemy* e = r.Get();
            if (e == nullptr) continue;
            if (e->StateType() == ToiletEnemyStateType::Patrol) ++patrolling;
            if (e->StateType() == ToiletEnemyStateType::Chase || e->StateType() == ToiletEnemyStateType::Attack)
                ++hunting;
        }
    enemies_.mostPatrolling = std::max(enemies_.mostPatrolling, patrolling);
    enemies_.mostHunting = std::max(enemies_.mostHunting, hunting);
}

void SessionRecorder::AfterFrame() {
    ++frames_;
    FollowDeaths();
    FollowHeroes();
    FollowHero();
    FollowMoves();
    FollowTwoWheelers();
    FollowCamera();
    FollowWeapons();
    FollowPeople();
    FollowQuests();
    FollowExtra();
    FollowMissions();
    FollowTraffic();
    FollowAircraft();
    FollowAccessories();
    FollowBosses();
    FollowInvasion();
    FollowEnemies();
    FollowFights();
    using game::camera_controls::InputManager;
    using game::camera_controls::InputType;
    InputManager* input = InputManager::InstanceOrNull();
    if (input == nullptr) return;
    const engine::Vector2 move = input->GetInput(InputType::Move, engine::Vector2{0, 0});
    const float length = std::sqrt(move.x * move.x + move.y * move.y);
    if (length > 0.01f) ++slots_.moveFrames;
    slots_.moveMax = std::max(slots_.moveMax, length);
    const engine::Vector2 look = input->GetInput(InputType::Rotate, engine::Vector2{0, 0});
    if (look.x != 0 || look.y != 0) ++slots_.lookFrames;
    static constexpr std::pair<const char*, InputType> buttons[] = {
        {"Aim", InputType::Aim},   {"Fire", InputType::Fire},     {"Sprint", InputType::Sprint},
        {"Jump", InputType::Jump}, {"Crouch", InputType::Crouch}, {"ShootRope", InputType::ShootRope}};
    for (const auto& [name, type] : buttons) {
        if (input->GetInput(type, false)) ++slots_.heldFrames[name];
    }
}

void SessionRecorder::OnApplicationPaused() {
    ++pauses_;
    if (WalletStored()) ++pausesSaved_;
}

engine::Json SessionRecorder::Summary() const {
    engine::Json s = engine::Json::object();
    engine::Scene* active = world_.scenes.GetActiveScene();
    s["scenes"] = {{"loaded", scenes_}, {"active", active != nullptr ? active->Name() : std::string("none")}};
    s["frames"] = frames_;
    s["seconds"] = std::round(static_cast<double>(frames_) * world_.time.frameStep * 1000) / 1000;

    engine::Json wallet = engine::Json::object();
    PlayerInfoManager* live = PlayerInfoManager::Instance();
    wallet["money"] = live != nullptr ? live->GetInfoValue(PlayerInfoType::Money) : 0;
    wallet["gems"] = live != nullptr ? live->GetInfoValue(PlayerInfoType::Gems) : 0;
    wallet["experience"] = live != nullptr ? live->GetInfoValue(PlayerInfoType::Experience) : 0;
    wallet["level"] = live != nullptr ? live->GetInfoValue(PlayerInfoType::LvL) : 0;
    wallet["stored"] = StoredWallet();
    wallet["pauses"] = pauses_;
    wallet["storedAtPause"] = pausesSaved_;
    s["wallet"] = wallet;

    game::player::EntityManager& registry = game::player::EntityManager::Instance();
    s["kills"] = {{"total", registry.KilledCount()}, {"byPlayer", playerKills_}};
    float police = 0;
    if (game::city::FactionsManager::InstanceExists())
        police = game::city::FactionsManager::Instance().GetPlayerRelationsValue(game::city::Faction::Police);
    s["crimes"] = {{"policeStanding", police}};

    int asked = 0, shown = 0, rewarded = 0;
    if (auto* networks = world_.FindModule<engine::AdNetworks>()) {
        for (const std::string& name : networks->Names()) {
            for (const engine::AdEventRecord& record : networks->Get(name).History()) {
                if (record.event == "loaded" || record.event == "failed_to_load") ++asked;
                if (record.event == "shown") ++shown;
                if (record.event == "reward") ++rewarded;
            }
        }
    }
    s["ads"] = {
        {"asked", asked}, {"shown", shown}, {"rewarded", rewarded}, {"interstitials", InterstitialsAsked(log_)}};
    size_t sent = 0;
    if (auto* analytics = world_.FindModule<engine::AnalyticsService>()) sent = analytics->Events().size();
    const size_t waiting = game::services::FIRhelper::Instance() != nullptr
                               ? game::services::FIRhelper::Instance()->listWaitLog.size()
                               : 0;
    s["analytics"] = {{"logged", LoggedAnalyticsEvents(log_)}, {"sent", sent}, {"waiting", waiting}};

    engine::Json held = engine::Json::object();
    for (const auto& [name, frames] : slots_.heldFrames) held[name] = frames;
    s["input"] = {{"moveFrames", slots_.moveFrames},
                  {"moveMax", std::round(slots_.moveMax * 1000) / 1000},
                  {"lookFrames", slots_.lookFrames},
                  {"heldFrames", held}};

    engine::Json hero = engine::Json::object();
    hero["distanceOnFoot"] = std::round(hero_.distanceOnFoot * 100) / 100;
    hero["jumps"] = hero_.jumps;
    hero["secondsSwimming"] = std::round(static_cast<double>(hero_.swimFrames) * world_.time.frameStep * 100) / 100;
    const game::player::Player* body = heroBody_.Get();
    const engine::Vector3 at = body != nullptr ? body->GetTransform().Position() : hero_.last;
    const auto tenths = [](float v) { return std::round(static_cast<double>(v) * 10) / 10; };
    hero["position"] = {tenths(at.x), tenths(at.y), tenths(at.z)};
    s["hero"] = hero;

    const double frame = world_.time.frameStep;
    auto seconds = [frame](int frames) { return std::round(static_cast<double>(frames) * frame * 100) / 100; };
    engine::Json moves;
    moves["vehicle"] = {{"entries", moves_.vehicleEntries},
                        {"exits", moves_.vehicleExits},
                        {"seconds", seconds(moves_.framesInVehicle)},
                        {"metresDriven", std::round(moves_.metresDriven * 100) / 100},
                        {"highestGear", moves_.highestGear},
                        {"carHits", moves_.carHits},
                        {"carHealth", tenths(std::max(moves_.carHealth, 0.0f))},
                        {"carHealthMax", tenths(moves_.carHealthMax)},
                        {"carSmoke", kSmokeNames[std::clamp(moves_.carSmoke, 0, 3)]}};
    moves["vaults"] = moves_.vaults;
    moves["wallClimbs"] = moves_.wallClimbs;
    moves["highestClimb"] = tenths(moves_.highestClimb);
    moves["flights"] = moves_.flights;
    moves["secondsFlying"] = seconds(moves_.framesFlying);
    moves["glides"] = moves_.glides;
    moves["secondsGliding"] = seconds(moves_.framesGliding);
    moves["ropeShots"] = moves_.ropeShots;
    s["moves"] = moves;
    s["twoWheelers"] = {{"bicycleMetres", tenths(static_cast<float>(twoWheelers_.bicycleMetres))},
                        {"motorcycleMetres", tenths(static_cast<float>(twoWheelers_.motorcycleMetres))},
                        {"ridersThrown", twoWheelers_.ridersThrown}};

    engine::Json camera = engine::Json::object();
    camera["mode"] = camera_.mode;
    camera["preset"] = camera_.preset;
    camera["modeChanges"] = camera_.modeChanges;
    camera["presetChanges"] = camera_.presetChanges;
    engine::Json entered = engine::Json::object();
    for (const auto& [name, times] : camera_.presetsEntered) entered[name] = times;
    camera["presetsEntered"] = entered;
    camera["maxTurnFromHero"] = std::round(static_cast<double>(camera_.maxTurn));
    engine::Json played = engine::Json::object();
    for (const auto& [kind, times] : camera_.effectsPlayed) played[kind] = times;
    camera["effectsPlayed"] = played;
    if (auto* cameras = game::camera_controls::CameraManager::Instance(); cameras != nullptr && cameras->MainCamera) {
        const engine::Transform& t = cameras->MainCamera->GetTransform();
        camera["position"] = {tenths(t.Position().x), tenths(t.Position().y), tenths(t.Position().z)};
        const auto hundredths = [](float v) { return std::round(static_cast<double>(v) * 100) / 100; };
        camera["forward"] = {hundredths(t.Forward().x), hundredths(t.Forward().y), hundredths(t.Forward().z)};
    }
    s["camera"] = camera;
    s["combat"] = {{"shots", combat_.shots},
                   {"reloads", combat_.reloads},
                   {"hits", {{"bullet", combat_.bulletHits}, {"melee", combat_.meleeHits}}},
                   {"dummies", {{"placed", combat_.dummiesPlaced}, {"down", combat_.dummiesDown}}}};

    int walkersOut = 0;
    for (const auto& walker : people_.walkers) {
        const game::city::BaseNPC* npc = walker.body.Get();
        if (npc != nullptr && npc->GetGameObject().ActiveInHierarchy()) ++walkersOut;
    }
    s["people"] = {{"pedestrians", people_.walkers.size()},
                   {"out", walkersOut},
                   {"metresWalked", std::round(people_.metresWalked * 10) / 10},
                   {"knockedOver", people_.knockedOver},
                   {"gotUp", people_.gotUp},
                   {"driversSeated", people_.driversSeated},
                   {"driversPulledOut", people_.driversOut},
                   {"alarmed", people_.alarmed},
                   {"fought", people_.fought},
                   {"fled", people_.fled},
                   {"calmedDown", people_.calmedDown}};

    s["quests"] = {{"waiting", quests_.waiting},
                   {"started", quests_.started},
                   {"tasksDone", quests_.tasksDone},
                   {"completed", quests_.completed},
                   {"failed", quests_.failed},
                   {"moneyPaid", quests_.moneyPaid},
                   {"experiencePaid", quests_.experiencePaid}};

    s["invasion"] = {{"state", invasion_.present ? invasion_.state : std::string("none")},
                     {"level", invasion_.level},
                     {"enemies", invasion_.placed.enemies},
                     {"bosses", invasion_.placed.bosses},
                     {"bossesRefused", invasion_.placed.refusedBosses},
                     {"allies", invasion_.placed.allies},
                     {"mostEnemiesAtOnce", invasion_.mostEnemies},
                     {"mostAlliesAtOnce", invasion_.mostAllies},
                     {"bossesAlive", invasion_.bossesAlive},
                     {"bossLowestHealth", std::round(static_cast<double>(invasion_.bossLowestHealth) * 1000) / 1000},
                     {"seconds", std::round(static_cast<double>(invasion_.seconds) * 10) / 10},
                     {"missionEnemies", invasion_.missionPlaced.enemies},
                     {"missionBosses", invasion_.missionPlaced.bosses},
                     {"missionBossesRefused", invasion_.missionPlaced.refusedBosses},
                     {"missionAllies", invasion_.missionPlaced.allies},
                     {"mostMissionEnemiesAtOnce", invasion_.mostMissionEnemies}};
    s["enemies"] = {{"kills", enemies_.kills},
                    {"invasionKills", enemies_.invasionKills},
                    {"bossKills", enemies_.bossKills},
                    {"mostPatrolling", enemies_.mostPatrolling},
                    {"mostHunting", enemies_.mostHunting},
                    {"banners", enemies_.banners},
                    {"lastBanner", enemies_.lastBanner}};

    s["extra"] = {{"levels", extra_.levels},
                  {"unlocked", extra_.unlocked},
                  {"selected", extra_.selected},
                  {"mission", extra_.mission},
                  {"kills", extra_.kills},
                  {"secondChanceOffers", extra_.secondChanceOffers},
                  {"wins", extra_.wins},
                  {"losses", extra_.losses},
                  {"log",
                   {{"mode", extra_.logMode},
                    {"deaths", extra_.logDeaths},
                    {"skills", extra_.logSkills},
                    {"ropeShots", extra_.logRopeShots},
                    {"transformations", extra_.logTransformations},
                    {"seconds", extra_.logSeconds}}}};
    engine::Json completeCounts = engine::Json::object();
    if (const game::missions::MissionManager* missions = game::missions::MissionManager::Instance();
        missions != nullptr && missions->m_Variables != nullptr) {
        for (const auto& container : missions->m_Variables->m_Missions) {
            if (container.mission != nullptr)
                completeCounts[container.mission->MissionId()] = container.mission->CompleteCount();
        }
    }
    s["missions"] = {{"offered", missions_.offered},
                     {"accepted", missions_.accepted},
                     {"bossesKilled", missions_.bossesKilled},
                     {"defeated", missions_.defeated},
                     {"moneyPaid", missions_.moneyPaid},
                     {"gemsPaid", missions_.gemsPaid},
                     {"backInCity", missions_.backInCity},
                     {"bossHealth", std::round(static_cast<double>(missions_.bossHealth) * 100) / 100},
                     {"completeCount", completeCounts}};
    auto lines = [&](std::string_view text) {
        int n = 0;
        for (const auto& e : log_.Entries()) n += e.message == text ? 1 : 0;
        return n;
    };
    s["bosses"] = {{"spawned", bosses_.seen.size()},
                   {"attacks", lines("StartAction")},
                   {"fired", lines("ActionHandler !!!")},
                   {"lowestHealth", std::round(bosses_.lowestHealth * 100) / 100},
                   {"died", bosses_.died}};

    int carsOut = 0;
    for (const auto& c : traffic_.cars) carsOut += c.out ? 1 : 0;
    s["traffic"] = {{"cars", traffic_.cars.size()},
                    {"police", traffic_.police},
                    {"mostAtOnce", traffic_.mostAtOnce},
                    {"out", carsOut},
                    {"returned", traffic_.returned},
                    {"stops", traffic_.stops},
                    {"metresDriven", std::round(traffic_.metresDriven * 10) / 10},
                    {"pedestriansSpawned", traffic_.pedestriansSpawned},
                    {"lights", traffic_.lights.size()},
                    {"lightChanges", traffic_.lightChanges}};

    s["aircraft"] = {{"secondsFlown", seconds(aircraft_.framesFlown)},
                     {"highest", tenths(aircraft_.highest)},
                     {"gunShots", aircraft_.gunShots},
                     {"rockets", aircraft_.rockets}};
    s["fights"] = {{"shotsTaken", fights_.shotsTaken},  {"blowsTaken", fights_.blowsTaken},
                   {"gangDown", fights_.gangDown},      {"mostStars", fights_.mostStars},
                   {"policeChases", fights_.chases},    {"policeStops", fights_.stops},
                   {"officersOut", fights_.officersOut}};

    engine::Json city = engine::Json::object();
    if (game::core::SectorManager::InstanceExists()) {
        game::core::SectorManager& sectors = game::core::SectorManager::Instance();
        std::vector<int> activeSectors;
        sectors.GetAllActiveSectorsNonAlloc(activeSectors);
        // The viewer's sector is listed again at the end.
        std::sort(activeSectors.begin(), activeSectors.end());
        activeSectors.erase(std::unique(activeSectors.begin(), activeSectors.end()), activeSectors.end());
        city["viewerSector"] = sectors.ViewerSector();
        city["activeSectors"] = activeSectors.size();
    } else {
        city["viewerSector"] = -1;
        city["activeSectors"] = 0;
    }
    const auto props = ActiveOfAll<game::core::PseudoDynamicObject>();
    const auto points = ActiveOfAll<game::core::ObjectRespawner>();
    const auto pickups = ActiveOfAll<game::items_shop::PickUp>();
    city["props"] = {{"placed", props.second}, {"active", props.first}};
    city["pickupPoints"] = {{"placed", points.second}, {"active", points.first}};
    city["pickupsOut"] = pickups.first;
    city["qualityLevel"] = game::core::QualityManager::QualityLevel();
    const double drawnOnAverage =
        traffic_.lodFrames > 0 ? static_cast<double>(traffic_.lodsDrawn) / static_cast<double>(traffic_.lodFrames) : 0;
    city["lods"] = {{"placed", traffic_.lods.size()}, {"drawnOnAverage", std::round(drawnOnAverage * 10) / 10}};
    s["city"] = city;

    auto point = [](engine::Vector3 v) {
        auto tenth = [](float x) { return std::round(static_cast<double>(x) * 10) / 10; };
        return engine::Json{tenth(v.x), tenth(v.y), tenth(v.z)};
    };
    s["death"] = {{"deaths", deaths_.deaths},     {"resurrections", deaths_.resurrections},
                  {"killedBy", deaths_.killedBy}, {"diedAt", point(deaths_.diedAt)},
                  {"point", deaths_.point},       {"backAt", point(deaths_.backAt)},
                  {"cost", deaths_.cost},         {"paid", deaths_.paid}};

    engine::Json raised = engine::Json::object();
    for (const auto& [stat, name] : game::player::kStatsListNames) {
        if (stat == game::player::StatsList::none) continue;
        if (const int level = game::player::StatsManager::GetStat(stat); level > 0) raised[name] = level;
    }
    s["upgrades"] = {{"points", live != nullptr ? live->GetInfoValue(PlayerInfoType::UpgradePoints) : 0},
                     {"levels", raised},
                     {"heroHealthMax", body != nullptr ? std::round(body->Health.Max) : 0.0}};

    const auto* choice = engine::FindObjectOfType<game::combat::ChooseWeaponPanel>(true);
    const game::combat::WeaponController* weapons =
        body != nullptr ? const_cast<game::player::Player*>(body)->WeaponController() : nullptr;
    s["weaponChoice"] = {{"openings", combat_.earlierOpenings + combat_.lastOpenings},
                         {"open", choice != nullptr && choice->GetGameObject().ActiveSelf()},
                         {"slotInHand", weapons != nullptr ? weapons->GetCurrentSlotIndex() : -1}};
    engine::Json heroes = engine::Json::object();
    const game::player::Player* heroBody = heroBody_.Get();
    const engine::GameObject* model = heroBody != nullptr ? heroBody->rootModel.Get() : nullptr;
    std::string heroName = model != nullptr ? model->Name() : std::string("none");
    if (const size_t clone = heroName.find("(Clone)"); clone != std::string::npos) heroName.erase(clone);
    heroes["loaded"] = heroName;
    engine::Json activeSlots = engine::Json::array(), passiveSlots = engine::Json::array();
    for (const auto& slot : game::combat::PlayerAbilityManager::ActiveAbilities())
        activeSlots.push_back(slot ? slot->ShopVariables.Name : std::string());
    for (const auto& slot : game::combat::PlayerAbilityManager::PasiveAbilities())
        passiveSlots.push_back(slot ? slot->ShopVariables.Name : std::string());
    heroes["abilities"] = {{"active", activeSlots}, {"passive", passiveSlots}};
    const int loose = heroes_.kickedLoose;
    heroes["kicks"] = heroes_.kicks;
    heroes["kicked"] = heroes_.kicked;
    heroes["propsKickedLoose"] = loose;
    int started = 0;
    engine::Json starts = engine::Json::object();
    for (const auto& [name, count] : heroes_.skillStarts) {
        starts[name] = count;
        started += count;
    }
    heroes["skills"] = starts;
    heroes["skillsStarted"] = started;
    const auto* skills =
        heroBody != nullptr ? heroBody->GetGameObject().GetComponent<game::combat::PlayerSkillController>() : nullptr;
    heroes["freeSkillsLeft"] = skills != nullptr ? skills->RemainFreeSkillsCount() : 0;
    heroes["freeWindow"] = skills != nullptr && skills->FreeToUse();
    s["heroes"] = heroes;

    int sirensOn = 0, sirensOff = 0;
    for (const auto& ref : accessories_.sirens) {
        if (const game::vehicles::PoliceSiren* siren = ref.Get()) {
            sirensOn += siren->switchedOn;
            sirensOff += siren->switchedOff;
        }
    }
    const game::vehicles::GarageSensor* bay = accessories_.bay.Get();
    s["accessories"] = {{"tankMetres", std::round(accessories_.tankMetres * 100) / 100},
                        {"shells", accessories_.shells},
                        {"turretTurn", tenths(accessories_.turretTurn)},
                        {"sirens", static_cast<int>(accessories_.sirens.size())},
                        {"sirensOn", sirensOn},
                        {"sirensOff", sirensOff},
                        {"garageBay", bay != nullptr},
                        {"bayVehiclesMost", accessories_.bayVehiclesMost},
                        {"bayOccupiedSeconds", seconds(accessories_.bayOccupiedFrames)}};

    s["log"] = {{"warnings", log_.Count(engine::LogLevel::Warning)}, {"errors", log_.Count(engine::LogLevel::Error)}};
    return s;
}

std::string SessionRecorder::Text(const engine::Json& s) {
    std::ostringstream out;
    std::string scenes;
    for (const auto& name : s["scenes"]["loaded"]) scenes += (scenes.empty() ? "" : " > ") + name.get<std::string>();
    out << "brannic: " << s["frames"] << " frames (" << s["seconds"] << " s); scenes " << scenes << ", ending in "
        << s["scenes"]["active"].get<std::string>() << "\n";
    const auto& w = s["wallet"];
    out << "  wallet: money " << w["money"] << ", gems " << w["gems"] << ", experience " << w["experience"]
        << ", level " << w["level"] << "; stored at " << w["storedAtPause"] << " of " << w["pauses"] << " pauses\n";
    out << "  kills " << s["kills"]["total"] << " (" << s["kills"]["byPlayer"] << " by the player); police standing "
        << s["crimes"]["policeStanding"] << "\n";
    out << "  ads: asked " << s["ads"]["asked"] << ", shown " << s["ads"]["shown"] << ", rewarded "
        << s["ads"]["rewarded"] << "; analytics events: " << s["analytics"]["logged"] << " logged, "
        << s["analytics"]["sent"] << " sent, " << s["analytics"]["waiting"] << " waiting\n";
    const auto& in = s["input"];
    out << "  input slots: move in " << in["moveFrames"] << " frames (up to " << in["moveMax"] << "), look in "
        << in["lookFrames"] << ", held " << in["heldFrames"].dump() << "\n";
    const auto& h = s["hero"];
    out << "  hero: " << h["distanceOnFoot"] << " m on foot, " << h["jumps"] << " jumps, " << h["secondsSwimming"]
        << " s swimming; at " << h["position"].dump() << "\n";
    const auto& m = s["moves"];
    out << "  moves: " << m["vehicle"]["entries"] << " vehicle entries and " << m["vehicle"]["exits"] << " exits ("
        << m["vehicle"]["seconds"] << " s, " << m["vehicle"]["metresDriven"] << " m driven, up to gear "
        << m["vehicle"]["highestGear"] << ", " << m["vehicle"]["carHits"] << " hits to the car, health "
        << m["vehicle"]["carHealth"] << "/" << m["vehicle"]["carHealthMax"] << ", smoke "
        << m["vehicle"]["carSmoke"].get<std::string>() << "), " << m["vaults"] << " vaults, " << m["wallClimbs"]
        << " wall climbs (up to " << m["highestClimb"] << " m), " << m["flights"] << " flights (" << m["secondsFlying"]
        << " s), " << m["glides"] << " glides (" << m["secondsGliding"] << " s), " << m["ropeShots"] << " rope shots\n";
    const auto& tw = s["twoWheelers"];
    out << "  two-wheelers: bicycle ridden " << tw["bicycleMetres"] << " m, motorcycle ridden "
        << tw["motorcycleMetres"] << " m, riders thrown " << tw["ridersThrown"] << "\n";
    const auto& cam = s["camera"];
    out << "  camera: " << cam["mode"].get<std::string>() << " mode, " << cam["preset"].get<std::string>()
        << " preset; " << cam["modeChanges"] << " mode changes, " << cam["presetChanges"] << " preset changes "
        << cam["presetsEntered"].dump() << "; turned up to " << cam["maxTurnFromHero"]
        << " degrees from the hero; effects played " << cam["effectsPlayed"].dump() << "\n";
    const auto& f = s["combat"];
    out << "  combat: " << f["shots"] << " shots, " << f["hits"]["bullet"] << " bullet and " << f["hits"]["melee"]
        << " melee hits, " << f["reloads"] << " reloads; dummies down " << f["dummies"]["down"] << "/"
        << f["dummies"]["placed"] << "\n";
    const auto& c = s["city"];
    out << "  city: viewer in sector " << c["viewerSector"] << " of " << c["activeSectors"] << " active; props "
        << c["props"]["active"] << "/" << c["props"]["placed"] << ", pickup points " << c["pickupPoints"]["active"]
        << "/" << c["pickupPoints"]["placed"] << " active, " << c["pickupsOut"] << " pickups out; "
        << c["lods"]["drawnOnAverage"] << " of " << c["lods"]["placed"] << " lamps drawn on average; quality level "
        << c["qualityLevel"] << "\n";
    const auto& p = s["people"];
    out << "  people: " << p["pedestrians"] << " pedestrians (" << p["out"] << " still out) walked "
        << p["metresWalked"] << " m on the sidewalks; " << p["knockedOver"] << " knocked over, " << p["gotUp"]
        << " got up again; " << p["driversPulledOut"] << " of " << p["driversSeated"] << " seated drivers pulled out; "
        << p["alarmed"] << " alarmed (" << p["fought"] << " fought, " << p["fled"] << " fled, " << p["calmedDown"]
        << " calmed down)\n";
    const auto& q = s["quests"];
    out << "  quests: " << q["waiting"] << " waiting at their start points; started " << q["started"].dump() << ", "
        << q["tasksDone"] << " tasks done, completed " << q["completed"].dump() << " (paid " << q["moneyPaid"]
        << " money and " << q["experiencePaid"] << " experience), " << q["failed"] << " failed\n";
    const auto& x = s["extra"];
    out << "  extra missions: " << x["levels"] << " levels (up to " << x["unlocked"] << " unlocked), level "
        << x["selected"] << " selected, running " << x["mission"].get<std::string>() << "; " << x["kills"] << " kills, "
        << x["secondChanceOffers"] << " second-chance offers, " << x["wins"] << " wins, " << x["losses"]
        << " losses; play log " << x["log"]["mode"].get<std::string>() << ": " << x["log"]["deaths"]
        << " deaths, skills " << x["log"]["skills"].dump() << ", " << x["log"]["ropeShots"] << " rope shots, "
        << x["log"]["transformations"] << " transformations, " << x["log"]["seconds"] << " s\n";
    const auto& ms = s["missions"];
    out << "  missions: offered " << ms["offered"] << ", accepted " << ms["accepted"].dump() << ", "
        << ms["bossesKilled"] << " bosses killed (last boss at " << ms["bossHealth"] << " health), rewards paid "
        << ms["moneyPaid"] << " money and " << ms["gemsPaid"] << " gems, " << ms["defeated"] << " defeated, "
        << ms["backInCity"] << " back in the city; complete count " << ms["completeCount"].dump() << "\n";
    const auto& b = s["bosses"];
    out << "  bosses: " << b["spawned"] << " spawned played " << b["attacks"] << " attacks and fired " << b["fired"]
        << "; lowest health " << b["lowestHealth"] << ", " << b["died"] << " died\n";
    const auto& t = s["traffic"];
    out << "  traffic: " << t["cars"] << " cars spawned (" << t["police"] << " police, up to " << t["mostAtOnce"]
        << " at once, " << t["returned"] << " back in the pool) drove " << t["metresDriven"] << " m and stopped "
        << t["stops"] << " times; " << t["pedestriansSpawned"] << " pedestrians spawned; " << t["lights"]
        << " traffic lights changed " << t["lightChanges"] << " times\n";
    const auto& air = s["aircraft"];
    out << "  aircraft: helicopter flown " << air["secondsFlown"] << " s up to " << air["highest"] << " m, "
        << air["gunShots"] << " gun shots, " << air["rockets"] << " rockets\n";
    const auto& iv = s["invasion"];
    out << "  invasion: " << iv["state"].get<std::string>() << " at level " << iv["level"] << " after " << iv["seconds"]
        << " s; placed " << iv["enemies"] << " enemies (up to " << iv["mostEnemiesAtOnce"] << " at once), "
        << iv["bosses"] << " bosses (" << iv["bossesRefused"] << " refused beyond 50 m, " << iv["bossesAlive"]
        << " alive, down to " << iv["bossLowestHealth"] << " of their health), " << iv["allies"] << " allies (up to "
        << iv["mostAlliesAtOnce"] << " at once); an extra mission's director placed " << iv["missionEnemies"]
        << " enemies (up to " << iv["mostMissionEnemiesAtOnce"] << " at once), " << iv["missionBosses"] << " bosses ("
        << iv["missionBossesRefused"] << " refused), " << iv["missionAllies"] << " allies\n";
    const auto& en = s["enemies"];
    out << "  enemies: " << en["kills"] << " killed by the player (" << en["bossKills"] << " bosses, "
        << en["invasionKills"] << " in the invasion); up to " << en["mostPatrolling"] << " patrolling and "
        << en["mostHunting"] << " hunting at once; " << en["banners"] << " wave banners (last " << en["lastBanner"]
        << ")\n";
    const auto& fights = s["fights"];
    out << "  fights: the gang hit the hero with " << fights["shotsTaken"] << " shots and " << fights["blowsTaken"]
        << " blows, " << fights["gangDown"] << " gang members down; police up to " << fights["mostStars"] << " stars, "
        << fights["policeChases"] << " cars chased the hero, " << fights["policeStops"] << " stopped by him and let "
        << fights["officersOut"] << " officers out\n";
    const auto& d = s["death"];
    out << "  deaths " << d["deaths"] << " (" << d["killedBy"].get<std::string>() << "), back at "
        << d["point"].get<std::string>() << " for " << d["cost"] << " (paid " << d["paid"] << ")\n";
    const auto& u = s["upgrades"];
    out << "  upgrades: " << u["levels"].dump() << ", points left " << u["points"] << "; weapon choice opened "
        << s["weaponChoice"]["openings"] << " times, slot " << s["weaponChoice"]["slotInHand"]
        << " in hand; interstitials asked " << s["ads"]["interstitials"].dump() << "\n";
    const auto& hs = s["heroes"];
    out << "  heroes: " << hs["loaded"].get<std::string>() << " loaded with " << hs["abilities"].dump() << "; "
        << hs["kicks"] << " kicks " << hs["kicked"].dump() << ", " << hs["propsKickedLoose"] << " props kicked loose; "
        << hs["skillsStarted"] << " skills " << hs["skills"].dump() << ", " << hs["freeSkillsLeft"] << " free uses left"
        << (hs["freeWindow"].get<bool>() ? ", free window open" : "") << "\n";
    const auto& acc = s["accessories"];
    out << "  tank: driven " << acc["tankMetres"] << " m, " << acc["shells"] << " shells fired, turret turned up to "
        << acc["turretTurn"] << " degrees; police sirens " << acc["sirens"] << " (on " << acc["sirensOn"] << ", off "
        << acc["sirensOff"] << " times); garage bay " << (acc["garageBay"].get<bool>() ? "placed" : "missing")
        << ", up to " << acc["bayVehiclesMost"] << " vehicles in it, someone on foot there "
        << acc["bayOccupiedSeconds"] << " s\n";
    out << "  " << s["log"]["warnings"] << " warnings, " << s["log"]["errors"] << " errors\n";
    return out.str();
}

}  // namespace app
