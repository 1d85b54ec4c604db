#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/sphere_collider.h"
#include "missions/quests/game_event_manager.h"
#include "missions/quests/qwest.h"
#include "missions/quests/qwest_point.h"
#include "missions/quests/qwest_profile.h"
#include "missions/quests/qwest_start.h"
#include "missions/quests/qwest_vehicle_point.h"
#include "missions/quests/start_spontaious_quest.h"
#include "missions/quests/tasks.h"
#include "tests/vehicles/car_world.h"

namespace game::missions {
namespace {

// The hero's rig at the wheel of a city car, with a quest hub whose points are the city's
// trigger spheres.
struct DriveWorld : vehicles::testing::CarWorld {
    GameEventManager* quests = nullptr;
    vehicles::DrivableCar* car = nullptr;

    DriveWorld() {
        for (const char* name : {"QwestStart", "QwestPoint", "QwestVehiclePoint"}) {
            world.prefabs.Register(name, [name]() -> engine::GameObject& {
                engine::GameObject& g = engine::GameObject::Create(name);
                auto& sphere = g.AddComponent<engine::SphereCollider>();
                sphere.SetRadius(2);
                sphere.SetIsTrigger(true);
                const std::string kind = name;
                if (kind == "QwestStart") g.AddComponent<QwestStart>();
                if (kind == "QwestPoint") g.AddComponent<QwestPoint>();
                if (kind == "QwestVehiclePoint") g.AddComponent<QwestVehiclePoint>();
                return g;
            });
        }
        quests = &engine::GameObject::Create("Quests").AddComponentWith<GameEventManager>([](GameEventManager& q) {
            q.QwestStartPrefab = {"QwestStart"};
            q.QwestPointPrefab = {"QwestPoint"};
            q.QwestVehiclePointPrefab = {"QwestVehiclePoint"};
        });
        car = Car({5, 0, 5});
        Enter(*car);
        Seconds(0.5f);
    }

    Qwest& Started(std::shared_ptr<BaseTask> task) {
        auto qwest = std::make_shared<Qwest>();
        qwest->Name = qwest->QwestTitle = "Drive";
        qwest->MMMarkId = -1;
        qwest->TasksList.push_back(std::move(task));
        quests->allQwests.push_back(qwest);
        quests->PlaceQuestOnMap(qwest.get());
        quests->StartQwest(qwest.get());
        return *qwest;
    }
    bool Completed() const { return QwestProfile::QwestStatus().count("Drive") > 0; }
};

// The hero's body collider is off while he drives; the point still knows him and his car.
TEST(QuestDrives, ACarDrivenIntoItsPointEndsTheDrive) {
    DriveWorld w;
    auto drive = std::make_shared<DriveToPointTask>();
    drive->PointPosition = w.body->GetTransform().Position();
    drive->PointRadius = 4;
    w.Started(drive);
    w.Seconds(0.2f);
    EXPECT_TRUE(w.Completed());
}

// A hero who drives the spontaneous quest's car back to the end keeps his seat: the car goes
// back to its pool once he is out, not with him inside it.
TEST(QuestDrives, TheSpontaneousCarDrivenToTheEndGoesOnlyOnceTheHeroIsOut) {
    DriveWorld w;
    auto& spontaneous = engine::GameObject::Create("Spontaneous").AddComponent<StartSpontaiousQuest>();
    spontaneous.questCar.Reset(&w.car->GetGameObject());
    auto finish = std::make_shared<FinishDrivingBuyTask>();
    finish->PointPosition = w.body->GetTransform().Position();
    w.Started(finish);
    w.Seconds(0.2f);
    ASSERT_TRUE(w.Completed());
    EXPECT_TRUE(w.car->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(w.interactions->inVehicle);
    EXPECT_TRUE(w.body->GetGameObject().ActiveInHierarchy());

    w.interactions->GetOutFromVehicle(false);
    w.Seconds(2);
    EXPECT_FALSE(w.interactions->inVehicle);
    EXPECT_TRUE(w.body->GetGameObject().ActiveInHierarchy());
    EXPECT_NE(w.body->GetTransform().Parent(), &w.car->GetTransform());
    EXPECT_FALSE(w.car->GetGameObject().ActiveInHierarchy());
}

}  // namespace
}  // namespace game::missions
