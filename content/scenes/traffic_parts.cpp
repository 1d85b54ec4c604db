#include <memory>
#include <string>

#include "city/traffic/car_list.h"
#include "city/traffic/civilian_weight_object.h"
#include "city/traffic/fast_spawn_area.h"
#include "city/traffic/street_intersection.h"
#include "city/traffic/street_signal_line.h"
#include "city/traffic/traffic_light.h"
#include "city/traffic/traffic_manager.h"
#include "city/traffic/vehicle_drivers_weight.h"
#include "content/prefabs/city_car.h"
#include "content/prefabs/dummy_driver_prefabs.h"
#include "content/prefabs/npc_prefabs.h"
#include "content/prefabs/police_prefabs.h"
#include "content/scenes/city_layout.h"
#include "content/scenes/city_road_maps.h"
#include "content/scenes/scene_parts.h"
#include "core/scenes/constants.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/render/renderer.h"

namespace content {
namespace {

using game::city::PrefabDistribution;
using game::city::TrafficLight;
using game::core::Constants;

engine::GameObject& Under(engine::Transform& parent, const std::string& name, engine::Vector3 at = {0, 0, 0}) {
    engine::GameObject& g = engine::GameObject::Create(name);
    g.GetTransform().SetParent(&parent, false);
    g.GetTransform().SetLocalPosition(at);
    return g;
}

// An invisible barrier only traffic meets.
engine::BoxCollider& Barrier(engine::Transform& parent, const std::string& name, engine::Vector3 at,
                             engine::Vector3 size) {
    engine::GameObject& g = Under(parent, name, at);
    g.SetLayer(std::max(0, engine::LayerMask::NameToLayer(TrafficLight::TrafficObstaclesLayerName)));
    auto& box = g.AddComponent<engine::BoxCollider>();
    box.SetIsTrigger(true);
    box.SetSize(size);
    box.SetCenter({0, size.y / 2, 0});
    return box;
}

// A light post for one way across a crossing: its two lamps, the car barriers across the
// incoming right-hand lanes from both sides and the pedestrian barriers at both crosswalks.
// northSouth posts govern the streets running along z; they start red, their partners green.
TrafficLight& LightPost(engine::Transform& parent, const std::string& name, engine::Vector3 crossing, bool northSouth) {
    const float half = CityStreetWidth / 2;
    // The post stands on the corner; the car barriers sit a little before the crossing, clear of
    // anything parked in it.
    engine::GameObject& post = Under(
        parent, name, crossing + (northSouth ? engine::Vector3{half, 0, -half} : engine::Vector3{-half, 0, -half}));
    engine::Transform& root = post.GetTransform();
    engine::GameObject& model = Under(root, "trafficLight_01", {0, 3, 0});
    Under(model.GetTransform(), "rLight", {0, 0.6f, 0});
    Under(model.GetTransform(), "gLight", {0, 0, 0});
    engine::GameObject& cars = Under(root, "CarCollider");
    engine::GameObject& people = Under(root, "PedestrianCollider");
    const engine::Vector3 postAt = post.GetTransform().LocalPosition();
    const engine::Vector3 laneBar{half - 0.4f, 2, 0.6f};
    const engine::Vector3 walkBar{CityStreetWidth, 2, 0.6f};
    if (northSouth) {
        // Northbound cars keep to +x before the south edge, southbound to -x before the north edge.
        Barrier(cars.GetTransform(), "FromSouth", crossing + engine::Vector3{half / 2, 0, -half - 2.5f} - postAt,
                laneBar);
        Barrier(cars.GetTransform(), "FromNorth", crossing + engine::Vector3{-half / 2, 0, half + 2.5f} - postAt,
                laneBar);
        Barrier(people.GetTransform(), "CrossWest", crossing + engine::Vector3{-half - 1, 0, 0} - postAt,
                {walkBar.z, walkBar.y, walkBar.x});
    } else {
        const engine::Vector3 side{laneBar.z, laneBar.y, laneBar.x};
        Barrier(cars.GetTransform(), "FromWest", crossing + engine::Vector3{-half - 2.5f, 0, -half / 2} - postAt, side);
        Barrier(cars.GetTransform(), "FromEast", crossing + engine::Vector3{half + 2.5f, 0, half / 2} - postAt, side);
        Barrier(people.GetTransform(), "CrossSouth", crossing + engine::Vector3{0, 0, -half - 1} - postAt, walkBar);
    }
    return post.AddComponentWith<TrafficLight>([&](TrafficLight& light) {
        light.RedFirst = northSouth;
        light.SetDefaultLayout();
    });
}

// A light pair with its signal lines at every inner crossing of the grid.
void BuildTrafficLights(engine::Scene&) {
    engine::GameObject& lights = engine::GameObject::Create("TrafficLights");
    for (int i = 1; i < CityBlocks; ++i) {
        for (int j = 1; j < CityBlocks; ++j) {
            const std::string id = std::to_string(i) + "_" + std::to_string(j);
            engine::GameObject& crossing = Under(lights.GetTransform(), "Crossing_" + id);
            const engine::Vector3 at{StreetCentre(i), 0, StreetCentre(j)};
            TrafficLight& alongZ = LightPost(lights.GetTransform(), "TrafficLight_NS_" + id, at, true);
            TrafficLight& alongX = LightPost(lights.GetTransform(), "TrafficLight_EW_" + id, at, false);
            auto& intersection = crossing.AddComponent<game::city::StreetIntersection>();
            for (TrafficLight* light : {&alongZ, &alongX}) {
                auto& line = Under(crossing.GetTransform(), light->GetGameObject().Name() + "_Line")
                                 .AddComponent<game::city::StreetSignalLine>();
                line.carLights.emplace_back(light);
                for (auto* box : light->GetGameObject().GetComponentsInChildren<engine::BoxCollider>(true)) {
                    const bool forCars = box->GetTransform().Parent()->GetGameObject().Name() == "CarCollider";
                    (forCars ? line.carsColliders : line.pedestriansColliders).emplace_back(box);
                }
                intersection.lines.emplace_back(&line);
            }
        }
    }
}

PrefabDistribution Mix(std::initializer_list<std::pair<const char*, float>> chances) {
    PrefabDistribution mix;
    for (const auto& [name, weight] : chances) mix.Chances.push_back({{name}, weight});
    return mix;
}

// The pedestrian mixes: plain passers-by around the centre and the north, a few off-duty cops
// by the quay, a gang's corner in the south-west.
void BuildWeightPoints(engine::GameObject& parent) {
    struct Point {
        const char* name;
        engine::Vector3 at;
        PrefabDistribution mix;
    };
    const Point points[] = {
        {"WeightPoint_Centre", {StreetCentre(3), 0, StreetCentre(3)}, Mix({{kPedestrianTemplate, 100}})},
        {"WeightPoint_North",
         {StreetCentre(3), 0, StreetCentre(5)},
         Mix({{kPedestrianTemplate, 85}, {kCopTemplate, 15}})},
        {"WeightPoint_East", {StreetCentre(5), 0, StreetCentre(2)}, Mix({{kPedestrianTemplate, 100}})},
        {"WeightPoint_SouthWest",
         {StreetCentre(1), 0, StreetCentre(1)},
         Mix({{kPedestrianTemplate, 60}, {kGangTemplate, 40}})},
    };
    for (const Point& p : points) {
        Under(parent.GetTransform(), p.name, p.at).AddComponentWith<game::city::CivilianWeightObject>([&](auto& w) {
            w.Distribution = p.mix;
        });
    }
}

// A plaza in the far south-east where transformer cars come quickly while the player stands in it.
void BuildFastSpawnArea(engine::Transform& parent) {
    engine::GameObject& area = Under(parent, "FastSpawnArea", {StreetCentre(5), 0, StreetCentre(1)});
    auto& box = area.AddComponent<engine::BoxCollider>();
    box.SetIsTrigger(true);
    box.SetSize({CityStreetWidth, 4, CityStreetWidth});
    box.SetCenter({0, 2, 0});
    area.AddComponent<game::city::FastSpawnArea>();
}

// The traffic director with the lane and sidewalk maps of the street grid, the civilian and
// police car list, the drivers by car and the pedestrian weight points.
void BuildTraffic(engine::Scene&) {
    engine::World& world = engine::World::Current();
    engine::GameObject& weights = engine::GameObject::Create("CiviliansWeightPoints");
    BuildWeightPoints(weights);
    engine::GameObject& drivers = engine::GameObject::Create("VehicleDriversWeight");
    auto& byCar = drivers.AddComponentWith<game::city::VehicleDriversWeight>([](game::city::VehicleDriversWeight& w) {
        w.DefaultDriver = {kDummyDriverTemplate};
        w.VehicleDistributions.push_back({{kCityCarTemplate}, Mix({{kDummyDriverTemplate, 100}})});
        w.VehicleDistributions.push_back({{kPoliceCarTemplate}, Mix({{kCopDummyDriverTemplate, 100}})});
        w.VehicleDistributions.push_back({{kPoliceTankTemplate}, Mix({{kCopDummyDriverTemplate, 100}})});
    });
    engine::GameObject& traffic = engine::GameObject::Create("TrafficManager");
    BuildFastSpawnArea(traffic.GetTransform());
    traffic.AddComponentWith<game::city::TrafficManager>([&](game::city::TrafficManager& m) {
        m.CollisionDetectionLayes = engine::LayerMask::GetMask({"Character", "BigDynamic"});
        m.OffsetFromCrossRoadPoint = kCityOffsetFromCrossRoadPoint;
        m.m_RoadMapCars = CityLaneMap(world);
        m.m_RoadMapPedestrian = CitySidewalkMap(world);
        m.m_CitizenSpawnVehicles.m_AutoPilotPrefab = {"TrafficDriver"};
        m.m_CitizenSpawnVehicles.m_VehicleList =
            std::make_shared<game::city::CarList>(std::vector<engine::Prefab>{{kCityCarTemplate}});
        // Police cars up to four stars; at five the police send their tanks.
        auto police = std::make_shared<game::city::SpawnVehicleList>();
        police->m_AutoPilotPrefab = {kPoliceAutopilotTemplate};
        police->m_VehicleList =
            std::make_shared<game::city::CarList>(std::vector<engine::Prefab>{{kPoliceCarTemplate}});
        auto tanks = std::make_shared<game::city::SpawnVehicleList>();
        tanks->m_AutoPilotPrefab = {kPoliceTankAutopilotTemplate};
        tanks->m_VehicleList =
            std::make_shared<game::city::CarList>(std::vector<engine::Prefab>{{kPoliceTankTemplate}});
        m.m_CopsSpawnList.m_Details = {police, police, police, police, tanks};
        m.VehicleDriversWeight.Reset(&byCar);
        m.CiviliansWeightPoints.Reset(&weights);
        // No transformer cars roam this city: their robots are not in it.
        m.TransformerSpawnCooldown = 0;
    });
}

}  // namespace

void RegisterTrafficParts(SceneParts& parts) {
    const std::string game = Constants::SceneName(Constants::Scenes::Game);
    parts.Add(game, PartOrder::Dressing, "traffic lights", BuildTrafficLights);
    parts.Add(game, PartOrder::Traffic, "traffic", BuildTraffic);
}

}  // namespace content
