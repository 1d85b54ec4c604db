/*
 * Builds the mini-map and the guide line that leads the hero to a target. The mini-map has a world
 * half, where a camera looks down on a map plane, and a HUD half with a small corner map and a
 * full-screen panel. The MiniMap component joins them: it is added once both halves exist, and the
 * camera's texture, the touch pad and the buttons are then tied to it. Each builder logs an error
 * and builds nothing when the object it depends on is absent.
 */
#include "content/scenes/map_parts.h"

#include "content/scenes/city_layout.h"
#include "content/scenes/core_scenes.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "interface/marks/direct_target_manager.h"
#include "interface/minimap/mark_for_mini_map.h"
#include "interface/minimap/mini_map.h"
#include "interface/minimap/touch_pad_for_user_mark.h"
#include "interface/minimap/zoom_pinch.h"
#include "player/body/player.h"

namespace content {
namespace {

namespace gi = game::interface;

// The map plane lies high above the city, out of every street's reach, under the map camera.
constexpr float kMapPlaneHeight = 1000;
// Measured from the plane, not from the ground. The camera sits at 1000 + 500 = 1500 and its far
// clip plane is 2 * 500 = 1000 away, so it sees down to height 500: the map plane lies midway, and
// anything lower is cut off.
constexpr float kMapCameraHeight = 500;
// The generated city with its quay and a strip of sea on every side.
constexpr float kMapSpan = CitySpan + 400;

}  // namespace

void BuildMiniMap(engine::Scene&) {
    // Looked up before anything is created, so a HUD without this area leaves no half-built map
    // behind.
    engine::GameObject* game = engine::GameObject::Find(kHudGame);
    if (game == nullptr) {
        engine::Log::Error("mini-map: the HUD has no Game area");
        return;
    }
    const int layer = engine::LayerMask::NameToLayer(gi::MiniMap::MiniMapLayerName);

    // The world side: the covered area, the top-down camera and the waypoint.
    engine::GameObject& space = engine::GameObject::Create("WorldSpaceForMiniMap");
    space.GetTransform().SetPosition({0, kMapPlaneHeight, 0});
    auto& worldSpace = space.AddComponentWith<gi::WorldSpaceForMiniMap>([](gi::WorldSpaceForMiniMap& w) {
        w.Width = kMapSpan;
        w.Height = kMapSpan;
    });
    engine::GameObject& mapObject = engine::GameObject::Create("MiniMap");
    engine::GameObject& cameraObject = engine::GameObject::Create("MiniMapCamera");
    cameraObject.GetTransform().SetParent(&mapObject.GetTransform(), false);
    cameraObject.GetTransform().SetLocalPosition({0, kMapPlaneHeight + kMapCameraHeight, 0});
    cameraObject.GetTransform().SetLocalEulerAngles({90, 0, 0});
    engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.farClipPlane = kMapCameraHeight * 2;
    camera.clearFlags = engine::CameraClearFlags::SolidColor;
    camera.depth = -10;
    engine::GameObject& userMark = engine::GameObject::Create("UserMark");
    userMark.SetActive(false);
    engine::GameObject& playerMarkObject = engine::GameObject::Create("PlayerMark");
    auto& playerMark = playerMarkObject.AddComponentWith<gi::MarkForMiniMap>([](gi::MarkForMiniMap& m) {
        m.IconImage = "map_player";
        m.SortLayer = 2;
    });

    // The HUD side: the small map in the corner, its button, and the full map over everything.
    engine::Image& frame = engine::UiFactory::CreateImage("MiniMapFrame", *game, {-760, 90}, {260, 260});
    // The frame, the player icon and the wedge let touches through; the full map is opened by
    // MapButton, not by tapping the small map.
    frame.raycastTarget = false;
    engine::Image& playerIcon =
        engine::UiFactory::CreateImage("MiniMapPlayerIcon", frame.GetGameObject(), {0, 0}, {40, 40});
    playerIcon.raycastTarget = false;
    engine::Image& wedge =
        engine::UiFactory::CreateImage("MiniMapViewWedge", frame.GetGameObject(), {0, 40}, {120, 80});
    wedge.raycastTarget = false;
    engine::Button& open = engine::UiFactory::CreateButton("MapButton", *game, {-420, 490}, {120, 80});
    engine::Image& full = engine::UiFactory::CreateImage("FullMapPanel", *game);
    engine::RectTransform& fullRect = engine::RectTransform::Of(full.GetGameObject());
    // Anchored to the parent's opposite corners with no extra size, the panel keeps covering the
    // whole parent whatever its dimensions.
    fullRect.SetAnchors({0, 0}, {1, 1});
    fullRect.SetSizeDelta({0, 0});
    full.color = {0, 0, 0, 0.85f};
    engine::Image& pad = engine::UiFactory::CreateImage("FullMapPad", full.GetGameObject(), {0, 0}, {1600, 1000});
    // Fully transparent, yet still a raycast target, unlike the images of the small map: it is
    // there to catch touches over the full map.
    pad.color = {1, 1, 1, 0};
    engine::Button& close =
        engine::UiFactory::CreateButton("MapCloseButton", full.GetGameObject(), {860, 490}, {120, 80});
    full.GetGameObject().SetActive(false);

    auto& map = mapObject.AddComponentWith<gi::MiniMap>([&](gi::MiniMap& m) {
        m.GameCamera.Reset(engine::GameObject::Find(kMainCamera));
        m.MiniMapCamera.Reset(&camera);
        m.WorldSpace.Reset(&worldSpace);
        m.PlayerIcon.Reset(&playerIcon);
        m.VisibleAreaImage.Reset(&wedge);
        m.UserMark.Reset(&userMark);
        m.PlayerMark.Reset(&playerMark);
        m.MapTexture = "city_map";
    });
    // The texture and the orthographic size come from the MiniMap component, so the camera can be
    // completed only after that component has been added.
    camera.targetTexture = map.miniRt;
    camera.orthographicSize = map.MiniMapOrthographicSize;
    // A mask has one bit per layer: layer 5 would give 1 << 5 = 32. A negative index means the
    // layer name is unknown; shifting by it would be undefined, so the mask becomes 0 and the
    // camera draws no layer.
    camera.cullingMask = layer >= 0 ? 1 << layer : 0;
    map.CreateMapPlane();
    pad.GetGameObject().AddComponentWith<gi::TouchPadForUserMark>([&](gi::TouchPadForUserMark& t) {
        t.MainRect.Reset(&engine::RectTransform::Of(pad.GetGameObject()));
        t.miniMap.Reset(&map);
    });
    pad.GetGameObject().AddComponent<gi::ZoomPinch>();

    // The listeners run long after this function has returned, so they capture these Refs by value
    // instead of the local references.
    engine::Ref<gi::MiniMap> mapRef(&map);
    engine::Ref<engine::GameObject> fullRef(&full.GetGameObject());
    engine::Ref<engine::GameObject> frameRef(&frame.GetGameObject());
    // Wired for the buttons' lives; they do nothing once the map is gone.
    open.onClick.AddListener([mapRef, fullRef, frameRef] {
        if (!mapRef) return;
        if (engine::GameObject* panel = fullRef.Get()) panel->SetActive(true);
        if (engine::GameObject* small = frameRef.Get()) small->SetActive(false);
        mapRef->ChangeMapSize(true);
    });
    // The reverse of the open listener. The panel and the small frame are swapped together with
    // the map's size, so a change to one listener needs its counterpart in the other.
    close.onClick.AddListener([mapRef, fullRef, frameRef] {
        if (!mapRef) return;
        if (engine::GameObject* panel = fullRef.Get()) panel->SetActive(false);
        if (engine::GameObject* small = frameRef.Get()) small->SetActive(true);
        mapRef->ChangeMapSize(false);
    });
}

void BuildGuideLine(engine::Scene&) {
    auto* body = engine::FindObjectOfType<game::player::Player>(true);
    if (body == nullptr) {
        engine::Log::Error("guide line: no hero to lead");
        return;
    }
    engine::GameObject& guide = engine::GameObject::Create("DirectTargetManager");
    auto& line = guide.AddComponent<engine::LineRenderer>();
    line.SetSharedMaterial(std::make_shared<engine::Material>("Unlit/Transparent", "GuideLine"));
    guide.AddComponentWith<gi::DirectTargetManager>([&](gi::DirectTargetManager& d) {
        d._lineRenderer.Reset(&line);
        // The agent is taken from the hero's own object, which is why the hero must already exist
        // when this part is built.
        d.playerAgent.Reset(body->GetGameObject().GetComponent<engine::NavMeshAgent>());
    });
}

}  // namespace content
