/*
 * Runs the map camera in two modes. In the small map Update keeps the map object over the target
 * and turns the screen icons; in the full map it pans and zooms from the scroll axes instead.
 * ChangeMapSize switches between them, setting mode and camera size before the marks rescale,
 * since they read both. Taps arrive as offsets from the camera: MarkOnClick looks for an icon's
 * button beneath, and LocateUserMark snaps the waypoint to the nearest road or pavement point.
 * CreateMapPlane lays out the map's picture and limits the camera to its layer.
 */
#include "interface/minimap/mini_map.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "city/traffic/road_map_point.h"
#include "city/traffic/traffic_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/input/virtual_input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/ui/image.h"
#include "interface/minimap/mark_for_mini_map.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"
#include "player/interactions/player_interactions_manager.h"

namespace game::interface {
namespace {

// The map layer's number, looked up from its name once per World.
struct MapLayer {
    // -1 means not looked up yet; CreateMapPlane also takes a negative number as no layer and
    // skips both assignments.
    int number = -1;
};

// Where panning may go: a step further out is refused beyond these.
constexpr float kMinX = -900, kMaxX = 500, kMinZ = -1000, kMaxZ = 670;
// A second tap this close (squared metres) to the waypoint clears it.
constexpr float kClearDistanceSquared = 4096;

// The heading of an object (rotation about the vertical axis), in degrees.
float Heading(const engine::GameObject& object) {
    return object.GetTransform().EulerAngles().y;
}

// The icon's turn on the screen axis.
void TurnOnScreen(engine::Image* image, float degrees) {
    if (image != nullptr) image->GetTransform().SetEulerAngles({0, 0, degrees});
}

}  // namespace

MiniMap* MiniMap::Instance() {
    // A caller may come before the map's Awake, as a mark being built can: the map is then
    // searched for in the scene and claimed, so that the next call finds it at once.
    if (MiniMap* live = engine::Instance<MiniMap>::Get()) return live;
    MiniMap* found = engine::FindObjectOfType<MiniMap>();
    if (found != nullptr) engine::Instance<MiniMap>::Claim(*found);
    return found;
}

int MiniMap::MiniMapLayer() {
    return engine::Instance<MapLayer>::Require().number;
}

void MiniMap::Awake() {
    MapLayer& layer = engine::Instance<MapLayer>::Require();
    if (layer.number == -1) layer.number = engine::LayerMask::NameToLayer(MiniMapLayerName);
    if (!engine::Instance<MiniMap>::Exists()) engine::Instance<MiniMap>::Claim(*this);
    if (engine::Camera* camera = MiniMapCamera.Get()) camera->orthographicSize = MiniMapOrthographicSize;
    if (MarkForMiniMap* mark = PlayerMark.Get()) mark->GetGameObject().SetActive(false);
}

void MiniMap::SetTarget(engine::GameObject* newTarget) {
    Target.Reset(newTarget);
}

void MiniMap::ResetTarget() {
    player::PlayerManager* players = player::PlayerManager::Instance();
    player::Player* body = players != nullptr ? players->Player.Get() : nullptr;
    Target.Reset(body != nullptr ? &body->GetGameObject() : nullptr);
}

void MiniMap::Update() {
    engine::GameObject* target = Target.Get();
    // Applies to both modes: without a target the full map neither pans nor zooms.
    if (target == nullptr) return;
    if (!IsFullScreen) {
        const engine::Vector3 at = target->GetTransform().Position();
        GetTransform().SetPosition({at.x, 0, at.z});
        // The turn is opposite to the heading: 90 degrees becomes -90 on the screen axis.
        TurnOnScreen(PlayerIcon.Get(), -Heading(*target));
        if (const engine::GameObject* camera = GameCamera.Get())
            TurnOnScreen(VisibleAreaImage.Get(), -Heading(*camera));
        return;
    }
    UpdateFullMap();
}

void MiniMap::UpdateFullMap() {
    engine::Camera* camera = MiniMapCamera.Get();
    if (camera == nullptr) return;
    engine::VirtualInput& input = engine::VirtualInput::Current();
    // The axes are negated: a positive scroll moves the map towards smaller x or z.
    float stepX = -input.GetAxis(HorizontalScrollAxis);
    float stepZ = -input.GetAxis(VerticalScrollAxis);
    const float zoom = input.GetAxis(ZoomAxis);
    engine::Vector3 position = GetTransform().Position();
    // Beyond a limit only a step back towards the city is taken.
    if ((position.x < kMinX && stepX < 0) || (position.x > kMaxX && stepX > 0)) stepX = 0;
    // At z 700 a step of +1 is dropped and a step of -1 is taken.
    if ((position.z < kMinZ && stepZ < 0) || (position.z > kMaxZ && stepZ > 0)) stepZ = 0;
    // The size before this frame's zoom serves both steps; panning scales with it, so a camera
    // size twice as large moves twice as far.
    const float size = camera->orthographicSize;
    position.x += stepX * ScrollSpeed * size;
    position.z += stepZ * ScrollSpeed * size;
    GetTransform().SetPosition({position.x, 0, position.z});
    // Half the world plus the border bounds the zoom: a width of 2000 and a border of 100 stop it
    // at 1100.
    const float halfWidth = WorldSpace ? WorldSpace->Width / 2 : 0;
    // The closest zoom wins when the two bounds cross.
    camera->orthographicSize =
        std::max(MinOrthographicSize, std::min(size + zoom * ZoomSpeed, halfWidth + AdditionalBorderSize));
}

void MiniMap::ChangeMapSize(bool fullScreen) {
    IsFullScreen = fullScreen;
    engine::Camera* camera = MiniMapCamera.Get();
    if (fullScreen) {
        engine::RenderSettings::Current().fog = false;
        if (camera != nullptr) {
            camera->targetTexture = bigMiniRt;
            camera->orthographicSize = FullMapOrthographicSize;
        }
        if (MarkForMiniMap* mark = PlayerMark.Get(); mark != nullptr && Target) {
            mark->GetTransform().SetPosition(Target->GetTransform().Position());
            mark->RotateIcon({0, Heading(*Target), 0});
        }
    } else if (camera != nullptr) {
        camera->targetTexture = miniRt;
        camera->orthographicSize = MiniMapOrthographicSize;
    }
    // The headless camera draws nothing by itself: the marks read the new size at once.
    for (MarkForMiniMap* mark : engine::FindObjectsOfType<MarkForMiniMap>()) mark->ScaleControll();
    if (MarkForMiniMap* mark = PlayerMark.Get()) mark->GetGameObject().SetActive(fullScreen);
}

int32_t MiniMap::MapMask() const {
    const engine::Camera* camera = MiniMapCamera.Get();
    return camera != nullptr ? camera->cullingMask : 0;
}

bool MiniMap::UserMarkShown() const {
    const engine::GameObject* mark = UserMark.Get();
    return mark != nullptr && mark->ActiveSelf();
}

void MiniMap::LocateUserMark(engine::Vector3 pointerPosition) {
    const player::PlayerInteractionsManager* interactions = player::PlayerInteractionsManager::Instance();
    if (interactions != nullptr && interactions->IsPlayerInMetro()) return;
    engine::Camera* camera = MiniMapCamera.Get();
    engine::GameObject* mark = UserMark.Get();
    if (camera == nullptr || mark == nullptr) return;
    // The tap is added to the camera's position as a world offset, with no screen conversion.
    // Snapping comes first, so the plane test and the clearing distance work on the road or
    // pavement point, not on the tap itself.
    const engine::Vector3 point = FindClosestTrafficPoint(camera->GetTransform().Position() + pointerPosition);
    engine::Vector3 ground;
    if (!MapPlaneUnder(point, camera->farClipPlane, ground)) return;
    const engine::Vector3 offset = ground - mark->GetTransform().Position();
    // Only a shown mark can be cleared. 4096 is 64 squared: a point 50 away (2500) clears it, one
    // 70 away (4900) moves it.
    if (mark->ActiveSelf() && glm::dot(offset, offset) < kClearDistanceSquared) {
        mark->SetActive(false);
        ++waypointsCleared;
        return;
    }
    mark->GetTransform().SetPosition(ground);
    mark->SetActive(true);
    ++waypointsSet;
}

// Works out by arithmetic where a vertical line meets the map's plane, with no collider needed.
// The point must lie within half the Width in x and half the Height in z of the centre, and the
// camera between 0 and depth above the plane; the point's own y is ignored. Width 2000 around x 0
// accepts 900 and refuses 1100. ground is written only on success.
bool MiniMap::MapPlaneUnder(engine::Vector3 point, float depth, engine::Vector3& ground) const {
    const WorldSpaceForMiniMap* space = WorldSpace.Get();
    const engine::Camera* camera = MiniMapCamera.Get();
    if (space == nullptr || camera == nullptr) return false;
    const engine::Vector3 centre = space->GetTransform().Position();
    const float below = camera->GetTransform().Position().y - centre.y;
    if (std::abs(point.x - centre.x) > space->Width / 2 || std::abs(point.z - centre.z) > space->Height / 2 ||
        below < 0 || below > depth)
        return false;
    ground = {point.x, centre.y, point.z};
    return true;
}

void MiniMap::MarkOnClick(engine::Vector3 pointerPosition) {
    engine::Camera* camera = MiniMapCamera.Get();
    if (camera == nullptr) return;
    engine::RaycastHit hit;
    // Straight down from the tapped spot, through the camera's visible layers only; Collide lets
    // trigger colliders answer too.
    if (!engine::Physics::Raycast(camera->GetTransform().Position() + pointerPosition, {0, -1, 0}, hit,
                                  camera->farClipPlane, MapMask(), engine::QueryTriggerInteraction::Collide))
        return;
    if (hit.collider == nullptr) return;
    if (MarkButton* button = hit.collider->GetGameObject().GetComponent<MarkButton>()) button->OnMarkClick();
}

engine::Vector3 MiniMap::FindClosestTrafficPoint(engine::Vector3 location) const {
    const city::TrafficManager* traffic = city::TrafficManager::Instance();
    if (traffic == nullptr) return location;
    const city::RoadMapPoint* road = traffic->FindClosestRoadPointFullSearch(location);
    const city::RoadMapPoint* pavement = traffic->FindClosestPedestrianPointFullSearch(location);
    // Squared lengths keep the order of distances, so no root is needed; on a tie the pavement
    // wins.
    if (road != nullptr && pavement != nullptr) {
        const engine::Vector3 toRoad = road->Point - location;
        const engine::Vector3 toPavement = pavement->Point - location;
        return glm::dot(toRoad, toRoad) < glm::dot(toPavement, toPavement) ? road->Point : pavement->Point;
    }
    if (road != nullptr) return road->Point;
    if (pavement != nullptr) return pavement->Point;
    return location;
}

void MiniMap::CreateMapPlane() {
    WorldSpaceForMiniMap* space = WorldSpace.Get();
    if (space == nullptr) {
        engine::Log::Error("MiniMap: no world space to lay the map plane over");
        return;
    }
    const int layer = MiniMapLayer();
    // MapMask returns this same mask, so from here on taps too reach only that layer. Layer 5
    // gives the mask 32.
    if (engine::Camera* camera = MiniMapCamera.Get(); camera != nullptr && layer >= 0) camera->cullingMask = 1 << layer;
    engine::GameObject& plane = engine::GameObject::Create("Map Plane");
    // Hung from the topmost ancestor: when the map has a parent, its moves in Update do not drag
    // the plane along.
    engine::Transform* root = &GetTransform();
    while (root->Parent() != nullptr) root = root->Parent();
    plane.GetTransform().SetParent(root, false);
    plane.GetTransform().SetLocalEulerAngles({0, 180, 0});
    plane.GetTransform().SetLocalPosition(space->GetTransform().LocalPosition());
    plane.GetTransform().SetLocalScale({space->Width / 10, 0.1f, space->Height / 10});
    if (layer >= 0) plane.SetLayer(layer);
    auto material = std::make_shared<engine::Material>(MapPlaneShader);
    material->SetTexture("_MainTex", MapTexture);
    material->SetMainColor(tintColor);
    material->SetColor(ShaderSpecularColorPropertyName, specularColor);
    material->SetColor(ShaderEmissionPropertyName, emessiveColor);
    plane.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
}

}  // namespace game::interface
