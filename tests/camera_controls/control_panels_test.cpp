/*
 * Checks how a vehicle kind is turned into a controls panel and how panels replace one another.
 * The first test covers the mapping alone; the others build a controls area whose manager opens
 * the on-foot panel, then switch through the static Controls calls and read which objects are
 * active. Switching takes effect inside the call, so those checks need no step. Instances are
 * looked up by type and disappear with their object.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "camera_controls/input/car_control_panel.h"
#include "camera_controls/input/controls.h"
#include "camera_controls/input/controls_panel_manager.h"
#include "camera_controls/input/player_setuper.h"
#include "camera_controls/input/sub_panels_controller.h"
#include "camera_controls/input/tank_control_panel.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/instance.h"
#include "engine/core/world.h"
#include "interface/panels/menu_panel_manager.h"

namespace game::camera_controls {
namespace {

using vehicles::VehicleType;

TEST(ControlPanels, EachVehicleKindSelectsItsPanel) {
    struct Case {
        VehicleType vehicle;
        ControlsType panel;
    };
    // Kinds without a panel of their own map to None, and so does the cast number 12. Two kinds of
    // robot car share one panel.
    const Case cases[] = {
        {VehicleType::None, ControlsType::None},
        {VehicleType::Car, ControlsType::Car},
        {VehicleType::Any, ControlsType::None},
        {VehicleType::Motorbike, ControlsType::Moto},
        {VehicleType::Bicycle, ControlsType::Bike},
        {VehicleType::Tank, ControlsType::Tank},
        {VehicleType::Copter, ControlsType::Copter},
        {VehicleType::Boat, ControlsType::None},
        {VehicleType::Plane, ControlsType::None},
        {VehicleType::Mech, ControlsType::Mech},
        {VehicleType::AtlasCar, ControlsType::CarRobot},
        {VehicleType::HornetCar, ControlsType::CarRobot},
        {VehicleType::MismatchPlane, ControlsType::PlaneRobot},
        {static_cast<VehicleType>(12), ControlsType::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Controls::ControlsTypeOfVehicle(c.vehicle), c.panel) << static_cast<int>(c.vehicle);
    }
    // The set-up's list of vehicle panels names the mech's twice.
    EXPECT_EQ(std::count(PlayerSetuper::allControlsPanels.begin(), PlayerSetuper::allControlsPanels.end(),
                         ControlsType::Mech),
              2);
}

// The controls area: the on-foot panel with its two sub-panels (opened first), the car's and
// the tank's panels.
struct PanelsWorld {
    // The world is the first member, so it exists before the constructor body creates objects in
    // it. The pointers below borrow those objects.
    engine::World world;
    engine::GameObject* ground = nullptr;
    engine::GameObject* flying = nullptr;
    engine::GameObject* character = nullptr;
    engine::GameObject* car = nullptr;
    engine::GameObject* tank = nullptr;
    ControlsPanelManager* manager = nullptr;

    // Builds a panel object under the parent with an Animator beside the panel component; the menu
    // manager's FirstOpen below is set to such an animator. The controls type is given while the
    // component is being added, so each panel has it from the start.
    template <class Panel>
    engine::GameObject& MakePanel(engine::GameObject& parent, const char* name, ControlsType type) {
        engine::GameObject& g = engine::GameObject::Create(name);
        g.GetTransform().SetParent(&parent.GetTransform(), false);
        g.AddComponent<engine::Animator>();
        g.AddComponentWith<Panel>([type](Panel& p) { p.ControlsType = type; });
        return g;
    }

    PanelsWorld() {
        engine::GameObject& controls = engine::GameObject::Create("Controls");
        character = &MakePanel<SubPanelsController>(controls, "Character", ControlsType::Character);
        ground = &engine::GameObject::Create("OnGroundControls");
        flying = &engine::GameObject::Create("OnFlyControls");
        for (engine::GameObject* sub : {ground, flying})
            sub->GetTransform().SetParent(&character->GetTransform(), false);
        flying->SetActive(false);
        // The order sets the indices used by SetControlsSubPanel: 0 is the ground controls, 1 the
        // flying ones.
        character->GetComponent<SubPanelsController>()->ControlPanels = {engine::Ref<engine::GameObject>(ground),
                                                                         engine::Ref<engine::GameObject>(flying)};
        car = &MakePanel<CarControlPanel>(controls, "Car", ControlsType::Car);
        tank = &MakePanel<TankControlPanel>(controls, "Tank", ControlsType::Tank);
        // These two are switched off after their panel components are added. The tank's instance
        // can still be looked up while its object is inactive.
        car->SetActive(false);
        tank->SetActive(false);
        controls.AddComponentWith<interface::MenuPanelManager>(
            [&](interface::MenuPanelManager& m) { m.FirstOpen.Reset(character->GetComponent<engine::Animator>()); });
        // The manager goes on last, when the panels and the menu manager on the same object are
        // already there.
        manager = &controls.AddComponent<ControlsPanelManager>();
        // One frame is run here so that the tests start with the on-foot panel open.
        world.Step();
    }
};

TEST(ControlPanels, OnePanelIsOpenAtATime) {
    PanelsWorld w;
    ASSERT_EQ(ControlsPanelManager::Instance(), w.manager);
    // The lookup by the base type finds the derived panel component, so both sides are compared as
    // ControlPanel pointers.
    EXPECT_EQ(w.manager->ActivePanel(), w.character->GetComponent<ControlPanel>());

    Controls::SetControlsByVehicle(VehicleType::Car);
    EXPECT_TRUE(w.car->ActiveSelf());
    EXPECT_FALSE(w.character->ActiveSelf());
    EXPECT_EQ(w.manager->ActivePanel(), w.car->GetComponent<ControlPanel>());

    // A kind without a panel changes nothing.
    Controls::SetControlsByVehicle(VehicleType::Boat);
    // Boat maps to None, and None must leave the open panel alone rather than close it.
    EXPECT_TRUE(w.car->ActiveSelf());

    // Back on foot and into flight: the on-foot panel's second sub-panel.
    Controls::SetControlsSubPanel(ControlsType::Character, 1);
    // One call does both jobs: it brings back the parent panel in place of the car's and picks the
    // sub-panel inside it.
    EXPECT_TRUE(w.character->ActiveSelf());
    EXPECT_FALSE(w.car->ActiveSelf());
    EXPECT_TRUE(w.flying->ActiveSelf());
    EXPECT_FALSE(w.ground->ActiveSelf());
    // One past the last sub-panel changes nothing.
    Controls::SetControlsSubPanel(ControlsType::Character, 2);
    // The list has two entries, so 2 is out of range and the flying controls chosen before stay
    // on.
    EXPECT_TRUE(w.flying->ActiveSelf());
    Controls::SetControlsSubPanel(ControlsType::Character, 0);
    // The parent panel is already open here, so this covers a change of sub-panel alone.
    EXPECT_TRUE(w.ground->ActiveSelf());
    EXPECT_FALSE(w.flying->ActiveSelf());
}

TEST(ControlPanels, APanelsInstanceIsGoneOnceItIsDestroyed) {
    PanelsWorld w;
    // Instance returns a reference, so a missing panel cannot be reported as null; it is reported
    // by the exception expected below.
    EXPECT_EQ(&TankControlPanel::Instance(), w.tank->GetComponent<TankControlPanel>());
    engine::Destroy(w.tank);
    // The step lets the destruction take effect before the instance is asked for again.
    w.world.Step();
    EXPECT_THROW(TankControlPanel::Instance(), engine::InstanceMissing);
}

}  // namespace
}  // namespace game::camera_controls
