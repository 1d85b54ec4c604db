/*
 * Checks the mini map through the positions, sizes and active flags it leaves in the world. The
 * map object follows the hero while small and is panned and zoomed by input axes once it is full.
 * Taps place, move or clear a waypoint on the map plane, and marks switch between an icon and an
 * arrow at the rim depending on distance and map size. Changes made by input or movement show
 * after a world step, while taps, resizing the camera and hiding a mark are read back directly.
 */
#include "interface/minimap/mini_map.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/virtual_input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "interface/minimap/mark_for_mini_map.h"

namespace game::interface {
namespace {

// The map over a 2 km square 1000 m up, its camera 500 m above the plane, following "Hero".
struct MapWorld {
    engine::World world;
    engine::GameObject* hero = nullptr;
    engine::GameObject* waypoint = nullptr;
    engine::Camera* camera = nullptr;
    MiniMap* map = nullptr;

    MapWorld() {
        world.layers.SetName(MarkForMiniMap::MMLayer, MiniMap::MiniMapLayerName);
        engine::GameObject& space = engine::GameObject::Create("Space");
        space.GetTransform().SetPosition({0, 1000, 0});
        auto& worldSpace = space.AddComponent<WorldSpaceForMiniMap>();
        hero = &engine::GameObject::Create("Hero");
        waypoint = &engine::GameObject::Create("Waypoint");
        waypoint->SetActive(false);
        engine::GameObject& mapObject = engine::GameObject::Create("MiniMap");
        engine::GameObject& cameraObject = engine::GameObject::Create("MapCamera");
        // The camera is a child of the map object, so it travels along when the map follows the
        // hero or pans. Its height of 1500 over a plane at 1000 leaves 500 between them, within
        // the far clip distance of 1000, and the 90 degree pitch points it straight down.
        cameraObject.GetTransform().SetParent(&mapObject.GetTransform(), false);
        cameraObject.GetTransform().SetLocalPosition({0, 1500, 0});
        cameraObject.GetTransform().SetLocalEulerAngles({90, 0, 0});
        camera = &cameraObject.AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->farClipPlane = 1000;
        map = &mapObject.AddComponentWith<MiniMap>([&](MiniMap& m) {
            m.MiniMapCamera = camera;
            m.WorldSpace = &worldSpace;
            m.Target = hero;
            m.UserMark = waypoint;
        });
        map->CreateMapPlane();
        world.Step();
    }
    // With fullMapArrow the arrow has no upper distance, so the range passed beside it plays no
    // part; without it the arrow shows only for marks within the range.
    MarkForMiniMap& Mark(engine::Vector3 at, bool fullMapArrow, float range) {
        engine::GameObject& g = engine::GameObject::Create("Marked");
        g.GetTransform().SetPosition(at);
        return g.AddComponentWith<MarkForMiniMap>([&](MarkForMiniMap& m) {
            m.IconImage = "icon";
            m.ArrowImage = "arrow";
            m.FullMapArrow = fullMapArrow;
            m.NotFullMapVisibleRange = range;
        });
    }
    static float Flat(engine::Vector3 a, engine::Vector3 b) {
        return glm::length(engine::Vector2{a.x - b.x, a.z - b.z});
    }
};

TEST(MiniMapTest, TheSmallMapFollowsItsTargetAndTheFullMapPansWithinItsLimitsAndZoomsWithinItsBounds) {
    MapWorld w;
    w.hero->GetTransform().SetPosition({40, 3, -20});
    w.world.Step();
    EXPECT_EQ(w.map->GetTransform().Position(), engine::Vector3(40, 0, -20));

    w.map->ChangeMapSize(true);
    EXPECT_EQ(w.camera->orthographicSize, 550);
    engine::VirtualInput& input = engine::VirtualInput::Current();
    // The negated axis is the step: -1 pans towards +x, by 2 x the size per frame.
    input.SetAxis(MiniMap::HorizontalScrollAxis, -1);
    w.world.Step();
    // The limit is judged from where the map stands, not from where the step lands: 40 is within
    // 500, so a step of 1100 is taken and ends at 1140, and from there the next outward step is
    // refused.
    EXPECT_FLOAT_EQ(w.map->GetTransform().Position().x, 40 + 2 * 550);
    w.world.Step();
    EXPECT_FLOAT_EQ(w.map->GetTransform().Position().x, 40 + 2 * 550) << "beyond x 500 a step out is refused";
    input.SetAxis(MiniMap::HorizontalScrollAxis, 1);
    w.world.Step();
    EXPECT_FLOAT_EQ(w.map->GetTransform().Position().x, 40) << "a step back is taken";
    // The axis keeps its value between frames, so it is zeroed to stop the zoom frames below from
    // panning as well.
    input.SetAxis(MiniMap::HorizontalScrollAxis, 0);

    struct Zoom {
        const char* name;
        float axis;
        float size;
    };
    // Both rows run in one world, so their order matters: zooming in goes from 550 down to the
    // bound of 250, and zooming out starts there and stops at 1500, half the 2000 side plus 500.
    // Three frames are enough to reach either bound.
    for (const Zoom& z : {Zoom{"in", -100, 250}, Zoom{"out", 100, 2000 / 2 + 500}}) {
        input.SetAxis(MiniMap::ZoomAxis, z.axis);
        w.world.Step(3);
        EXPECT_FLOAT_EQ(w.camera->orthographicSize, z.size) << z.name;
    }
}

TEST(MiniMapTest, ATapSetsTheWaypointASecondTapNearItClearsItAndOneFarMovesIt) {
    struct Tap {
        engine::Vector3 offset;
        bool shown;
        engine::Vector3 at;
    };
    MapWorld w;
    // The taps build on each other. The first sets the waypoint, the second at the same place
    // clears it but leaves its object where it was, the third sets it again, and the fourth, 100
    // away, moves it without clearing. The resulting point takes the plane's height of 1000.
    const std::vector<Tap> taps = {
        {{30, 0, 40}, true, {30, 1000, 40}},
        {{30, 0, 40}, false, {30, 1000, 40}},
        {{30, 0, 40}, true, {30, 1000, 40}},
        {{130, 0, 40}, true, {130, 1000, 40}},
    };
    for (size_t i = 0; i < taps.size(); ++i) {
        w.map->LocateUserMark(taps[i].offset);
        EXPECT_EQ(w.map->UserMarkShown(), taps[i].shown) << "tap " << i;
        const engine::Vector3 at = w.waypoint->GetTransform().Position();
        EXPECT_NEAR(glm::length(at - taps[i].at), 0, 0.01f) << "tap " << i;
    }
    // A move counts as a set: taps 0, 2 and 3 set the waypoint, tap 1 cleared it.
    EXPECT_EQ(w.map->WaypointsSet(), 3);
    EXPECT_EQ(w.map->WaypointsCleared(), 1);
    // Off the map plane there is no ground: nothing changes.
    w.map->LocateUserMark({5000, 0, 0});
    EXPECT_TRUE(w.map->UserMarkShown());
    EXPECT_EQ(w.map->WaypointsSet(), 3);
}

TEST(MiniMapTest, AMarkBeyondTheSmallMapShowsAnArrowAtTheRimTowardsIt) {
    struct Case {
        const char* name;
        float distance;
        bool fullMapArrow;
        float range;
        bool arrow;
    };
    // The hero stays at the origin, so the distance is the mark's z. At 200 a range of 150 is
    // exceeded and the icon stays; at 130 it is not, so the arrow takes over. At 80 the mark is
    // inside the rim at 107, so no arrow shows although the flag allows one.
    const std::vector<Case> cases = {
        {"far, arrow at any distance", 200, true, 0, true},
        {"far beyond the arrow's range", 200, false, 150, false},
        {"far within the arrow's range", 130, false, 150, true},
        {"inside the small map", 80, true, 0, false},
    };
    for (const Case& c : cases) {
        MapWorld w;
        MarkForMiniMap& mark = w.Mark({0, 0, c.distance}, c.fullMapArrow, c.range);
        w.world.Step(2);
        ASSERT_NE(mark.DrawnIcon(), nullptr) << c.name;
        ASSERT_NE(mark.DrawnArrow(), nullptr) << c.name;
        EXPECT_EQ(mark.DrawnArrow()->ActiveSelf(), c.arrow) << c.name;
        EXPECT_EQ(mark.DrawnIcon()->ActiveSelf(), !c.arrow) << c.name;
        if (c.arrow) {
            const engine::Vector3 arrow = mark.DrawnArrow()->GetTransform().Position();
            // The arrow is 107 from the hero whether the mark is at 200 or at 130; x 0 with a
            // positive z puts it on the mark's side of the rim.
            EXPECT_NEAR(MapWorld::Flat(arrow, w.hero->GetTransform().Position()), 107, 0.01f) << c.name;
            EXPECT_NEAR(arrow.x, 0, 0.01f) << c.name;
            EXPECT_GT(arrow.z, 0) << c.name;
        } else {
            EXPECT_NEAR(MapWorld::Flat(mark.DrawnIcon()->GetTransform().Position(), {0, 0, c.distance}), 0, 0.01f)
                << c.name;
        }
        // The full map shows every icon and no arrow.
        w.map->ChangeMapSize(true);
        w.world.Step();
        EXPECT_FALSE(mark.DrawnArrow()->ActiveSelf()) << c.name;
        EXPECT_TRUE(mark.DrawnIcon()->ActiveSelf()) << c.name;
    }
}

TEST(MiniMapTest, AHiddenMarkKeepsItsObjectsButDrawsNothingAndOneWithoutAnArrowSpriteNeverGetsOne) {
    MapWorld w;
    MarkForMiniMap& mark = w.Mark({0, 0, 300}, true, 0);
    w.world.Step(2);
    mark.HideIcon();
    ASSERT_NE(mark.DrawnIcon(), nullptr);
    // Hiding works through the alpha of both sprites and needs no step, so the objects survive and
    // ShowIcon merely brings the alpha back to 1.
    EXPECT_EQ(mark.DrawnIcon()->GetComponent<engine::SpriteRenderer>()->color.a, 0);
    EXPECT_EQ(mark.DrawnArrow()->GetComponent<engine::SpriteRenderer>()->color.a, 0);
    mark.ShowIcon();
    EXPECT_EQ(mark.DrawnIcon()->GetComponent<engine::SpriteRenderer>()->color.a, 1);
    EXPECT_EQ(mark.DrawnArrow()->GetComponent<engine::SpriteRenderer>()->color.a, 1);

    engine::GameObject& plain = engine::GameObject::Create("Plain");
    plain.GetTransform().SetPosition({0, 0, 300});
    // ArrowImage is left unset here, and that alone decides that no arrow object is made; the icon
    // is made regardless.
    auto& noArrow = plain.AddComponentWith<MarkForMiniMap>([](MarkForMiniMap& m) { m.IconImage = "icon"; });
    w.world.Step(3);
    EXPECT_NE(noArrow.DrawnIcon(), nullptr);
    EXPECT_EQ(noArrow.DrawnArrow(), nullptr);
}

}  // namespace
}  // namespace game::interface
