#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/types.h"
#include "engine/render/ray.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A view of the world: a real projection for world/screen/viewport conversions, rays and
// frustum tests. The camera looks along its transform's forward (+Z), up is +Y.
class Camera final : public Component {
public:
    explicit Camera(GameObject& owner);
    ~Camera() override;

    // The tag that marks the main camera.
    static constexpr const char* MainCameraTag = "MainCamera";

    // The first enabled camera tagged MainCameraTag; null when there is none.
    static Camera* Main();
    // Enabled cameras by depth, then creation.
    static std::vector<Camera*> AllCameras();

    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool orthographic = false;
    float orthographicSize = 5;  // half the view's height
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0};
    int32_t cullingMask = -1;
    float depth = 0;
    std::string targetTexture;  // empty: the screen
    Rect rect{0, 0, 1, 1};      // viewport part of the screen

    // Width over height of the camera's pixel rect (or the set aspect).
    float Aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_ = 0; }
    Rect PixelRect() const;
    int PixelWidth() const;
    int PixelHeight() const;

    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 ProjectionMatrix() const;

    // z of the results is the distance in front of the camera, in world units.
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // z of the input is the distance in front of the camera.
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // From the near plane through the point, away from the camera.
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;
    // Whether a layer is drawn by this camera.
    bool Draws(int layer) const {
        return layer >= 0 && layer < 32 && ((static_cast<uint32_t>(cullingMask) >> layer) & 1u) != 0;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float aspect_ = 0;
};

}  // namespace engine
