/*
 * Builds a small world in which a mission can run from offer to end, with its templates and arena
 * made in code. The constructor registers the templates and creates the hero and the player
 * services, Mission adds configurations to the shared list, and Start creates the manager from
 * them; until then the manager pointer is null. Game time moves by stepping the world, so tests
 * advance it with Seconds and read timings from the event counters and the list of payments.
 * Templates and the arena are found by name, so each name used in a configuration must match a
 * registered one.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/utilities/game_event.h"
#include "core/utilities/game_event_listener.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/time/time.h"
#include "interface/minimap/mark_for_mini_map.h"
#include "missions/bosses/boss_hit_entity.h"
#include "missions/bosses/boss_manager.h"
#include "missions/bosses/mission_config_base.h"
#include "missions/bosses/mission_list.h"
#include "missions/bosses/mission_manager.h"
#include "missions/bosses/mission_manager_variables.h"
#include "missions/bosses/trigger_point.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"
#include "player/interactions/player_interactions_manager.h"
#include "player/movement/character_sensor.h"

namespace game::missions::testing {

// A reward that notes the game time of each payment.
class TimedReward : public MissionReward {
public:
    // Stores a reference to the caller's vector, so that vector has to outlive any call to Award.
    explicit TimedReward(std::vector<float>& paid) : paid_(paid) {}
    void Award() override { paid_.push_back(engine::Time::ScaledTime()); }

private:
    std::vector<float>& paid_;
};

// Counts the raises of one game event and notes their game times.
struct EventCount {
    // Shared between the manager, which raises it, and the listener that Start adds for counting.
    std::shared_ptr<core::GameEvent> event = std::make_shared<core::GameEvent>();
    std::vector<float> at;
    // Holds the counting callback's subscription, filled by Start.
    engine::Subscription response;
    int Count() const { return static_cast<int>(at.size()); }
};

// The city's side of a mission: the hero with its sensor, the player services, the templates of
// the start mark, the start trigger and a boss (1000 health), an arena scene, and the manager
// with its five events counted. Missions are added before Start().
struct MissionWorld {
    static constexpr const char* kArena = "TestArena";

    // Declared first, so it is built before the other members and destroyed after them; the
    // objects made in the constructor body need a world to go into.
    engine::World world;
    player::Player* hero = nullptr;
    player::PlayerManager* players = nullptr;
    std::shared_ptr<MissionList> list = std::make_shared<MissionList>();
    std::shared_ptr<MissionManagerVariables> variables = std::make_shared<MissionManagerVariables>();
    MissionManager* manager = nullptr;
    EventCount selected, complete, defeated, started, ended;
    // One entry per payment, in order: two rewards paid in the same frame give two equal times.
    std::vector<float> paid;

    explicit MissionWorld(engine::WorldOptions options = {}) : world(options) {
        world.prefabs.Register("MissionMark", []() -> engine::GameObject& {
            engine::GameObject& g = engine::GameObject::Create("MissionMark");
            g.AddComponent<interface::MarkForMiniMap>();
            return g;
        });
        world.prefabs.Register("MissionTrigger", []() -> engine::GameObject& {
            engine::GameObject& g = engine::GameObject::Create("MissionTrigger");
            auto& sphere = g.AddComponent<engine::SphereCollider>();
            // With the hero's sensor of radius 0.5, the two spheres touch once their centres are
            // within 2.5 m.
            sphere.SetRadius(2);
            sphere.SetIsTrigger(true);
            g.AddComponent<TriggerPoint>();
            return g;
        });
        world.prefabs.Register("TestBoss", []() -> engine::GameObject& {
            engine::GameObject& g = engine::GameObject::Create("TestBoss");
            // Added before the manager, whose set-up callback needs a reference to it.
            auto& health = g.AddComponent<BossHitEntity>();
            g.AddComponentWith<BossManager>([&](BossManager& b) {
                b.m_HitEntity.Reset(&health);
                b.m_HitEntityConfig.m_BaseHp = 1000;
            });
            return g;
        });
        world.scenes.Register(kArena, [](engine::Scene&) { engine::GameObject::Create("ArenaFloor"); });

        engine::GameObject& body = engine::GameObject::Create("Hero");
        // A kinematic body isn't moved by gravity or collisions, so the hero stays where a test
        // puts him.
        body.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
        hero = &body.AddComponent<player::Player>();
        engine::GameObject& sensor = engine::GameObject::Create("CharacterSensor");
        auto& sphere = sensor.AddComponent<engine::SphereCollider>();
        sphere.SetRadius(0.5f);
        sphere.SetIsTrigger(true);
        sensor.AddComponent<player::CharacterSensor>();
        sensor.GetTransform().SetParent(&body.GetTransform(), false);
        // About 71 m from the origin, far outside the start trigger, so no mission is offered
        // until a test asks for it or moves him.
        body.GetTransform().SetPosition({-50, 0, -50});
        players = &engine::GameObject::Create("Players").AddComponentWith<player::PlayerManager>(
            [this](player::PlayerManager& m) { m.Player = hero; });
        engine::GameObject::Create("Interactions").AddComponent<player::PlayerInteractionsManager>();
    }

    // A mission at the origin whose arena and boss stand 100 m away; exit 10 m east of the start.
    std::shared_ptr<SimpleMission> Mission(const std::string& id, int rewards = 0) {
        auto mission = std::make_shared<SimpleMission>();
        mission->missionId = id;
        mission->title = "Boss " + id;
        mission->sceneName = kArena;
        mission->teleportPosition.position = {100, 0, 100};
        mission->exitPosition.position = {10, 0, 0};
        // 10 m in front of the spot the hero is teleported to, and also the first of the two level
        // points.
        mission->bossSpawnPosition.position = {100, 0, 110};
        mission->bossObject = {"TestBoss"};
        mission->m_LevelPoints = {{{100, 0, 110}}, {{105, 0, 110}}};
        // The rewards share one vector, so its size tells how many payments were made in total.
        for (int i = 0; i < rewards; ++i) mission->m_RewardList.push_back(std::make_shared<TimedReward>(paid));
        // Called by hand, after the fields are filled; Start does the same for the variables.
        mission->OnEnable();
        list->Add(mission);
        return mission;
    }

    MissionManager& Start() {
        variables->OnEnable();
        engine::GameObject& holder = engine::GameObject::Create("Missions");
        manager = &holder.AddComponentWith<MissionManager>([&](MissionManager& m) {
            m.m_MissionsConfigs = list;
            m.m_Variables = variables;
            m.m_MarkObject = {"MissionMark"};
            m.m_TriggerPointObject = {"MissionTrigger"};
            // One object holds the manager, the marks, the triggers and the counting listeners, so
            // they all hang from a single parent.
            m.m_MarkHolder.Reset(&holder.GetTransform());
            m.m_TriggerHolder.Reset(&holder.GetTransform());
            m.m_PlayerPosition.Reset(&hero->GetTransform());
            m.OnMissionSelected = selected.event;
            m.OnMissionComplete = complete.event;
            m.OnMissionDefeate = defeated.event;
            m.OnMissionStarted = started.event;
            m.OnMissionEnded = ended.event;
        });
        // The callbacks keep the addresses of these members, so a MissionWorld must not be copied
        // or moved once it has started.
        for (EventCount* count : {&selected, &complete, &defeated, &started, &ended}) {
            auto& listener = holder.AddComponentWith<core::GameEventListener>(
                [count](core::GameEventListener& l) { l.Event = count->event; });
            count->response = listener.Response.Join([count] { count->at.push_back(engine::Time::ScaledTime()); });
        }
        world.Step();
        return *manager;
    }

    // Turns seconds into frames at 60 per second. Adding 0.5 rounds to the nearest frame, so a
    // product just below a whole number doesn't lose one: 4.2 seconds give 252 frames.
    void Seconds(float seconds) { world.Step(static_cast<int>(seconds * 60 + 0.5f)); }
    float Now() const { return engine::Time::ScaledTime(); }
    // Reads the boss from the shared variables. KillBoss uses the result unchecked, so a boss must
    // be in the arena, which is the case after Fighting.
    BossManager* Boss() const { return variables->m_CurrentBoss.Get(); }
    engine::Vector3 HeroAt() const { return hero->GetTransform().Position(); }

    // Accepted and fought: the state is Playing.
    void Fighting() {
        manager->PlayerStartMissionTriggerHandler(0);
        manager->UserConfirmMission();
        // Lets the start-up run its course; right after the confirmation the mission isn't being
        // played yet.
        Seconds(4.2f);
    }
    void KillBoss() {
        BossHitEntity* health = Boss()->m_HitEntity.Get();
        // 5000 damage against 1000 health kills in a single hit with plenty to spare.
        health->OnHit(player::DamageType::Bullet, nullptr, 5000, health->GetTransform().Position(), {0, 0, 1}, 0);
    }
};

}  // namespace game::missions::testing
