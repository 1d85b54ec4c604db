/*
 * Registers cameras with the RenderSystem while enabled and converts points between world,
 * viewport and screen space. Viewport points run from 0 to 1 across the camera's rect, screen
 * points are pixels of the whole screen, and z passes through as distance along the camera's
 * forward axis. The world/screen calls go through viewport space, so a change to the projection
 * maths belongs in the viewport pair.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"

namespace engine {

Camera::Camera(GameObject& owner) : Component(owner) {}

Camera::~Camera() {
    if (auto* system = GetWorld().FindModule<RenderSystem>()) system->Remove(this);
}

void Camera::OnEnable() {
    GetWorld().Module<RenderSystem>().Add(this);
}

void Camera::OnDisable() {
    if (auto* system = GetWorld().FindModule<RenderSystem>()) system->Remove(this);
}

Camera* Camera::Main() {
    for (Camera* c : World::Current().Module<RenderSystem>().Cameras()) {
        if (c->CompareTag(MainCameraTag)) return c;
    }
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> out = World::Current().Module<RenderSystem>().Cameras();
    // Sorts a copy, so the system's own list keeps its order; the stable sort leaves cameras of
    // equal depth in that order.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

Rect Camera::PixelRect() const {
    float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

int Camera::PixelWidth() const {
    return static_cast<int>(std::lround(PixelRect().width));
}
int Camera::PixelHeight() const {
    return static_cast<int>(std::lround(PixelRect().height));
}

// An aspect above 0 from SetAspect wins. Otherwise a half-width rect on a 1920 by 1080 screen
// gives 960 / 1080, about 0.89, and a rect without height gives 1 instead of a division by zero.
float Camera::Aspect() const {
    if (aspect_ > 0) return aspect_;
    Rect r = PixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    const Transform& t = GetTransform();
    // Only position and rotation enter the pose, so scaling the object doesn't change the view.
    Matrix4x4 pose = glm::translate(Matrix4x4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
    return glm::inverse(pose);
}

Matrix4x4 Camera::ProjectionMatrix() const {
    float aspect = Aspect();
    if (orthographic) {
        float h = orthographicSize, w = orthographicSize * aspect;
        // Both projections are left-handed with clip z from -w to w; the frustum planes in
        // GeometryUtility rely on that range.
        return glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(fieldOfView * Deg2Rad, aspect, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    Vector4 cam = WorldToCameraMatrix() * Vector4(world, 1);
    Vector4 clip = ProjectionMatrix() * cam;
    // In perspective, w is 0 for points level with the camera, hence the tiny divisor. Points
    // behind it have a negative w and come out mirrored, so check z before using x and y.
    float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    return {(clip.x / w + 1) * 0.5f, (clip.y / w + 1) * 0.5f, cam.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    float nx = viewport.x * 2 - 1, ny = viewport.y * 2 - 1, z = viewport.z;
    Vector3 cam;
    if (orthographic) {
        cam = {nx * orthographicSize * Aspect(), ny * orthographicSize, z};
    } else {
        // At 60 degrees tanHalf is about 0.577, so at z = 10 the top edge (ny = 1) lies 5.77 units
        // above the centre.
        float tanHalf = std::tan(fieldOfView * Deg2Rad * 0.5f);
        cam = {nx * z * tanHalf * Aspect(), ny * z * tanHalf, z};
    }
    const Transform& t = GetTransform();
    return t.Position() + Rotate(t.Rotation(), cam);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    Rect r = PixelRect();
    return {r.width > 0 ? (screen.x - r.x) / r.width : 0, r.height > 0 ? (screen.y - r.y) / r.height : 0, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    Rect r = PixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    // Orthographic rays all run parallel to forward, while perspective rays fan out from the
    // camera's position.
    Vector3 direction = orthographic ? GetTransform().Forward() : Normalize(origin - GetTransform().Position());
    return {origin, direction};
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

}  // namespace engine
