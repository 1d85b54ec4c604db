#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/json/fields.h"
#include "engine/math/types.h"
#include "missions/invasion/toilet_spawner_manager.h"

namespace engine {
class World;
class Scene;
}  // namespace engine
namespace game::city {
class BaseNPC;
class DoubleRenderLod;
class TrafficLight;
}  // namespace game::city
namespace game::vehicles {
class AircraftGunController;
class DrivableVehicle;
class GarageSensor;
class PoliceSiren;
class Autopilot;
}  // namespace game::vehicles
namespace game::combat {
class ChooseWeaponPanel;
}  // namespace game::combat
namespace game::core {
class PseudoDynamicObject;
}
namespace game::missions {
class BossManager;
class Warning;
class BaseTask;
class GameEventManager;
class Qwest;
}  // namespace game::missions
namespace game::player {
class HitEntity;
class Player;
}  // namespace game::player

namespace app {

// Watches a run and sums it up: the scenes, the frames, the wallet, kills, ads, analytics, what
// the input slots saw, what the hero and the camera did, what stands in the city, and the
// warnings and errors logged.
class SessionRecorder {
public:
    explicit SessionRecorder(engine::World& world);
    ~SessionRecorder();
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;

    // After each frame.
    void AfterFrame();
    // Right after an application pause: whether the wallet's stored keys hold its values.
    void OnApplicationPaused();

    // The summary, read from the live World (stable keys).
    engine::Json Summary() const;
    // The same as a few lines for the terminal.
    static std::string Text(const engine::Json& summary);

private:
    // What the hero did: metres run and walked on the ground, jumps, seconds in the water.
    struct Hero {
        double distanceOnFoot = 0;
        int jumps = 0;
        int swimFrames = 0;
        engine::Vector3 last{0, 0, 0};
    };
    void FollowHero();

    // How the hero moved besides walking: vehicle entries and exits with the metres driven, the
    // highest gear, the hits the driven car took and its smoke, vaults, wall climbs with their
    // highest point, super flights, glides and rope shots.
    struct Moves {
        int vehicleEntries = 0;
        int vehicleExits = 0;
        int framesInVehicle = 0;
        double metresDriven = 0;
        engine::Vector3 vehicleLast{0, 0, 0};
        int highestGear = 0;
        int carHits = 0;
        float carHealth = -1;
        float carHealthMax = 0;
        int carSmoke = 0;
        int vaults = 0;
        int wallClimbs = 0;
        float highestClimb = 0;
        int flights = 0;
        int framesFlying = 0;
        int glides = 0;
        int framesGliding = 0;
        int ropeShots = 0;
        bool inVehicle = false, vaulting = false, climbing = false, flying = false, gliding = false, roping = false;
    };
    void FollowMoves();

    // The two-wheelers: metres ridden on the bicycle and on the motorcycle, and how often the
    // hero left one as a ragdoll (thrown off).
    struct TwoWheelers {
        double bicycleMetres = 0;
        double motorcycleMetres = 0;
        int ridersThrown = 0;
        bool riding = false;
        engine::Vector3 last{0, 0, 0};
    };
    void FollowTwoWheelers();

    // What the camera did: its mode and preset mode, how often each changed, and how far it
    // turned away from the hero's heading.
    struct CameraRecord {
        std::string mode;
        std::string preset;
        int modeChanges = 0;
        int presetChanges = 0;
        std::map<std::string, int> presetsEntered;
        float maxTurn = 0;
        // Camera effects started (a restart while playing counts too, a loop's turn does not), by kind.
        std::map<std::string, int> effectsPlayed;
        std::map<std::string, float> effectTimeout;  // -1 while the kind is not playing
    };
    void FollowCamera();
    // What the hero's weapons did: shot rays of its guns, reloads, and hits and kills on the
    // practice dummies.
    struct Combat {
        int shots = 0;
        int reloads = 0;
        int bulletHits = 0;
        int meleeHits = 0;
        std::map<uint64_t, engine::Subscription> guns;
        std::map<uint64_t, bool> recharging;
        std::vector<engine::Ref<game::player::HitEntity>> dummies;
        std::vector<engine::Subscription> dummyHits;
        // Counted as they fall: a later city stands its own dummies up again.
        std::vector<bool> dummyDown;
        int dummiesPlaced = 0;
        int dummiesDown = 0;
        // The weapon choice panel's openings in the cities left before the current one.
        engine::Ref<game::combat::ChooseWeaponPanel> choice;
        int earlierOpenings = 0;
        int lastOpenings = 0;
    };
    void FollowWeapons();

    // The hero's deaths and resurrections: where it died and came back, the cost and what was paid.
    struct Deaths {
        int deaths = 0;
        int resurrections = 0;
        int dieEvents = 0;
        int cost = 0;
        int paid = 0;
        bool costPending = false;
        int moneyAtResurrection = 0;
        std::string killedBy;
        std::string point;
        engine::Vector3 diedAt{0, 0, 0};
        engine::Vector3 backAt{0, 0, 0};
        engine::Subscription died;
        engine::Subscription back;
        bool joined = false;
    };
    void FollowDeaths();
    // What the hero's abilities did: kicks pressed and what each struck, skill starts by skill.
    struct Heroes {
        int kicks = 0;
        float lastKickTimer = 0;
        std::vector<std::string> kicked;
        std::vector<engine::Ref<game::core::PseudoDynamicObject>> kickedProps;
        // Kicked props seen loose; a death's streaming refresh puts props back in place later.
        int kickedLoose = 0;
        std::map<std::string, int> skillStarts;
        std::map<std::string, float> lastCooldown;
        // The hero the timers above belong to: a later city's hero starts them afresh.
        engine::Ref<game::player::Player> timersOf;
    };
    void FollowHeroes();

    // The city's people: the pedestrians out on the sidewalks (the traffic's pedestrian slots),
    // metres they walked on their sidewalk paths, knock-downs and get-ups, and seated drivers who
    // got out of their car.
    struct People {
        struct Walker {
            engine::Ref<game::city::BaseNPC> body;
            engine::Vector3 last{0, 0, 0};
            bool walking = false;
            bool down = false;
        };
        // Anyone who took up the fighting brain, and what it last did.
        struct Fighter {
            engine::Ref<game::city::BaseNPC> body;
            bool smart = false;
            int state = 0;
        };
        std::vector<Fighter> fighters;
        std::vector<Walker> walkers;
        double metresWalked = 0;
        int knockedOver = 0;
        int gotUp = 0;
        int driversSeated = 0;
        int driversOut = 0;
        // Turned to the fighting brain; of those the times they went for a target or ran, and
        // the times they went back to their quiet walk.
        int alarmed = 0;
        int fought = 0;
        int fled = 0;
        int calmedDown = 0;
        bool driversFound = false;
        std::vector<engine::Subscription> driverExits;
    };
    void FollowPeople();
    void FollowFighters();

    // The quests: how many wait at start points once the city is up, those started, the tasks
    // done, those completed with the money and experience they paid, and those failed.
    struct Quests {
        bool counted = false;
        int waiting = 0;
        std::vector<std::string> started;
        std::vector<std::string> completed;
        int tasksDone = 0;
        int failed = 0;
        int64_t moneyPaid = 0;
        int64_t experiencePaid = 0;
        // A quest being followed: its task last frame, and its name, read while the quest lives.
        struct Followed {
            const game::missions::BaseTask* task = nullptr;
            std::string name;
        };
        // The quests of followedHub only: each city's quest hub owns its quests.
        std::map<const game::missions::Qwest*, Followed> current;
        engine::Ref<const game::missions::GameEventManager> followedHub;
        int64_t money = 0, experience = 0;  // the wallet last frame
    };
    void FollowQuests();

    // The extra missions: the ladder's size and highest unlocked level, the selected level and
    // the run's kind, its kills, second-chance offers and result popups, and the play log.
    struct Extra {
        int levels = 0;
        int unlocked = 0;
        int selected = -1;
        std::string mission = "None";
        int kills = 0;
        int secondChanceOffers = 0;
        bool offerShowing = false;
        int wins = 0;
        int losses = 0;
        bool winShowing = false;
        bool loseShowing = false;
        std::string logMode = "none";
        int logDeaths = 0;
        std::vector<int> logSkills;
        int logRopeShots = 0;
        int logTransformations = 0;
        double logSeconds = 0;
    };
    void FollowExtra();
    // The missions: offers made at the start points, the missions accepted, bosses killed, the
    // money and gems their rewards paid, defeats, whether the hero stood back at the mission's
    // exit in the city when it ended, the last boss's health, and each mission's stored
    // completion count.
    struct Missions {
        int offered = 0;
        std::vector<std::string> accepted;
        int bossesKilled = 0;
        int defeated = 0;
        int64_t moneyPaid = 0, gemsPaid = 0;
        int backInCity = 0;
        float bossHealth = -1;  // the last boss's health status while it was seen
        bool running = false, bossDead = false;
        int64_t moneyAtDeath = 0, gemsAtDeath = 0;
        std::vector<bool> triggered;  // each start trigger last frame
    };
    void FollowMissions();

    // The traffic: the cars it spawned (police among them) and how many at once, the cars back in
    // the pool, metres driven, the times a moving car came to a stop, the lights and their changes;
    // and the lamps the level of detail drew.
    struct Traffic {
        struct Car {
            engine::Ref<game::vehicles::DrivableVehicle> body;
            engine::Vector3 last{0, 0, 0};
            bool moving = false;
            bool out = true;
        };
        std::vector<Car> cars;
        int police = 0;
        int mostAtOnce = 0;
        int returned = 0;
        int stops = 0;
        double metresDriven = 0;
        int pedestriansSpawned = 0;
        std::vector<engine::Ref<game::city::BaseNPC>> pedestrians;
        std::vector<std::pair<engine::Ref<game::city::TrafficLight>, int>> lights;
        int lightChanges = 0;
        bool lightsFound = false;
        std::vector<engine::Ref<game::city::DoubleRenderLod>> lods;
        int64_t lodsDrawn = 0;
        int64_t lodFrames = 0;
    };
    void FollowTraffic();

    // The helicopter flights: seconds off the ground, the highest point, the machine-gun shots
    // and rockets its guns fired.
    struct Aircraft {
        int framesFlown = 0;
        float highest = 0;
        int gunShots = 0;
        int rockets = 0;
        engine::Ref<game::vehicles::AircraftGunController> guns;  // the attached guns last frame
        int lastShots = 0, lastRockets = 0;
    };
    void FollowAircraft();
    // The mission bosses: how many came, the attacks they played and fired, their lowest health
    // and how many died.
    struct Bosses {
        struct Boss {
            engine::Ref<game::missions::BossManager> manager;
            bool dead = false;
        };
        std::vector<Boss> seen;
        float lowestHealth = 1;
        int died = 0;
    };
    void FollowBosses();
    // The invasion: the spawn director's state and level, how long the invasion played, what it
    // placed over the run (bosses refused for their distance apart), and the most enemies and
    // allies registered at once. A later city's extra mission has its own director: what that
    // one placed is kept apart, so the free play's figures stay.
    struct Invasion {
        bool present = false;
        std::string state = "none";
        int level = 0;
        float seconds = 0;
        game::missions::ToiletSpawnerManager::Placed placed;
        int mostEnemies = 0;
        int mostAllies = 0;
        int bossesAlive = 0;
        float bossLowestHealth = 1;  // the lowest share of health an invasion boss came down to
        game::missions::ToiletSpawnerManager::Placed missionPlaced;
        int mostMissionEnemies = 0;
    };
    void FollowInvasion();

    // The toilet enemies: kills the player made (bosses apart), the most patrolling and chasing
    // or attacking at once, and the wave banners shown.
    struct Enemies {
        int kills = 0;
        int bossKills = 0;
        int invasionKills = 0;
        int mostPatrolling = 0;
        int mostHunting = 0;
        int banners = 0;
        int lastBanner = -1;
        // Each city's HUD counts its own banners.
        engine::Ref<const game::missions::Warning> bannersOf;
        int earlierBanners = 0;
    };
    void FollowEnemies();
    // The street fights: the hero's hurts from gang members (shots and blows), gang members
    // down, and the police: the most stars, the police cars that took up the chase, those that
    // stopped by the hero and the officers they let out.
    struct Fights {
        int shotsTaken = 0;
        int blowsTaken = 0;
        int gangDown = 0;
        int mostStars = 0;
        int chases = 0;
        int stops = 0;
        int officersOut = 0;
        struct Pilot {
            engine::Ref<game::vehicles::Autopilot> pilot;
            bool chasing = false;
            bool stopped = false;
            bool officer = false;
        };
        std::vector<Pilot> pilots;
        std::vector<engine::Ref<game::player::HitEntity>> gang;  // seen alive
    };
    void FollowFights();

    struct Slots {
        int moveFrames = 0;
        float moveMax = 0;
        int lookFrames = 0;
        std::map<std::string, int> heldFrames;
    };

    // The tank and the vehicles' accessories: the metres the hero drove a tank, the shells its
    // cannon fired and how far the turret turned from the hull; how often the police sirens went
    // on and off; the garage bay's vehicles and the seconds someone on foot stood in it.
    struct Accessories {
        bool inTank = false;
        double tankMetres = 0;
        engine::Vector3 tankLast{0, 0, 0};
        int shells = 0;
        float turretTurn = 0;
        int cannonLoaded = -1;
        std::vector<engine::Ref<game::vehicles::PoliceSiren>> sirens;
        int sirenSearch = 0;
        engine::Ref<game::vehicles::GarageSensor> bay;
        int bayVehiclesMost = 0;
        int bayOccupiedFrames = 0;
    };
    void FollowAccessories();

    engine::World& world_;
    engine::LogCapture log_;
    std::vector<std::string> scenes_;
    int64_t frames_ = 0;
    int playerKills_ = 0;
    int pauses_ = 0;
    int pausesSaved_ = 0;
    Slots slots_;
    Hero hero_;
    Moves moves_;
    TwoWheelers twoWheelers_;
    CameraRecord camera_;
    Combat combat_;
    Deaths deaths_;
    Heroes heroes_;
    People people_;
    Quests quests_;
    Extra extra_;
    Missions missions_;
    Traffic traffic_;
    Aircraft aircraft_;
    Accessories accessories_;
    Bosses bosses_;
    Invasion invasion_;
    Enemies enemies_;
    engine::Subscription enemyKill_;
    Fights fights_;
    engine::Ref<game::player::Player> heroBody_;
    engine::Subscription sceneLoaded_;
    engine::Subscription playerKill_;
    engine::Subscription heroJump_;
    engine::Subscription heroHurt_;
};

}  // namespace app
