#pragma once

#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {
class Camera;
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace game::interface {

class MarkForMiniMap;
class WorldSpaceForMiniMap;

// The city from above: a top-down orthographic camera over the map plane and the map icons,
// all on the "MiniMap" layer. Small, it follows what the player controls and turns the player
// arrow and the view wedge; full screen, the player pans and zooms it, and a tap sets or clears
// the waypoint (snapped to the nearest road or pavement) or presses the icon under the finger.
class MiniMap : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    static constexpr const char* MiniMapLayerName = "MiniMap";
    static constexpr float AdditionalBorderSize = 500;
    static constexpr const char* HorizontalScrollAxis = "Horizontal_Map";
    static constexpr const char* VerticalScrollAxis = "Vertical_Map";
    static constexpr const char* ZoomAxis = "MapZoom";
    static constexpr const char* ShaderSpecularColorPropertyName = "_SpecColor";
    static constexpr const char* ShaderEmissionPropertyName = "_Emission";

    // The live map; without one registered, the scene's map (then registered), or null.
    static MiniMap* Instance();
    static MiniMap* InstanceOrNull() { return engine::Instance<MiniMap>::Get(); }
    static bool InstanceExists() { return engine::Instance<MiniMap>::Exists(); }

    // --- Operations ----------------------------------------------------------------------
    void SetTarget(engine::GameObject* newTarget);
    // Follows the player's current body again.
    void ResetTarget();
    // Small or full-screen map (the HUD's map buttons and the metro).
    void ChangeMapSize(bool fullScreen);
    // A tap on the full map, as an offset from the map camera: sets the waypoint there, or
    // clears it when the tap lands within 64 m of it. Nothing in the metro.
    void LocateUserMark(engine::Vector3 pointerPosition);
    // A tap on the full map: the icon under it, if it is a button, handles it.
    void MarkOnClick(engine::Vector3 pointerPosition);
    // The nearest road or pavement point (pavement on a tie); the location itself without traffic.
    engine::Vector3 FindClosestTrafficPoint(engine::Vector3 location) const;
    // Builds "Map Plane" over WorldSpace on the map layer, with MapTexture on it.
    void CreateMapPlane();

    // --- Queries -------------------------------------------------------------------------
    bool UserMarkShown() const;
    int32_t WaypointsSet() const { return waypointsSet; }
    int32_t WaypointsCleared() const { return waypointsCleared; }
    // The map layer's number (-1 until resolved).
    static int MiniMapLayer();

    // --- Scene data ----------------------------------------------------------------------
    // What the small map follows: the player, or the vehicle it drives.
    engine::Ref<engine::GameObject> Target;
    // The game camera; its heading turns the view wedge.
    engine::Ref<engine::GameObject> GameCamera;
    engine::Ref<engine::Camera> MiniMapCamera;
    // The area the map covers; parent of every map icon.
    engine::Ref<WorldSpaceForMiniMap> WorldSpace;
    std::string miniRt = "MiniMapTexture";
    std::string bigMiniRt = "FullMapTexture";
    engine::Ref<engine::Image> PlayerIcon;
    engine::Ref<engine::Image> VisibleAreaImage;
    std::string MapPlaneShader = "Legacy Shaders/Self-Illumin/Specular";
    float MiniMapOrthographicSize = 120;
    float FullMapOrthographicSize = 550;
    // The pulsing ring under highlighted icons (a template name).
    std::string m_HighLightPrefab;
    float ScrollSpeed = 2;
    float ZoomSpeed = 10;
    float MinOrthographicSize = 250;
    engine::Ref<engine::GameObject> UserMark;
    // The player's icon on the full map only.
    engine::Ref<MarkForMiniMap> PlayerMark;
    std::string MapTexture;
    bool IsFullScreen = false;
    engine::Color tintColor{1, 1, 1, 0.9f};
    engine::Color specularColor{1, 1, 1, 0.9f};
    engine::Color emessiveColor{0, 0, 0, 0.9f};

protected:
    void Awake() override;
    void Update() override;

private:
    // The full map's pan and zoom from the three axes.
    void UpdateFullMap();
    // Layers the map camera sees, for its rays.
    int32_t MapMask() const;
    // Straight down from the camera's height at the point, within depth: the map plane's point.
    // The plane carries no collider: one over the city would stand in the way of the game's own
    // rays and casts, so the taps find it by the world space's rectangle.
    bool MapPlaneUnder(engine::Vector3 point, float depth, engine::Vector3& ground) const;

    int32_t waypointsSet = 0;
    int32_t waypointsCleared = 0;
};

// The rectangle of the world the map covers (its position is the rectangle's centre).
class WorldSpaceForMiniMap : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    float Width = 2000;
    float Height = 2000;
    engine::Color GizmoColor{1, 1, 1, 0.75f};
};

}  // namespace game::interface
