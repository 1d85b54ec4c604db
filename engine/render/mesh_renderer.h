#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/renderer.h"

namespace engine {

class Transform;

// Draws a named mesh with its materials.
class MeshRenderer : public Renderer {
public:
    explicit MeshRenderer(GameObject& owner) : Renderer(owner) {}
    std::string mesh;
    const char* Kind() const override { return "Mesh"; }
};

// A mesh bent by bones of a rig.
class SkinnedMeshRenderer final : public Renderer {
public:
    explicit SkinnedMeshRenderer(GameObject& owner) : Renderer(owner) {}
    std::string mesh;
    Ref<Transform> rootBone;
    std::vector<Ref<Transform>> bones;
    bool updateWhenOffscreen = false;
    const char* Kind() const override { return "SkinnedMesh"; }
};

// A flat picture facing the camera.
class SpriteRenderer final : public Renderer {
public:
    explicit SpriteRenderer(GameObject& owner) : Renderer(owner) {}
    std::string sprite;
    Color color{1, 1, 1, 1};
    bool flipX = false, flipY = false;
    const char* Kind() const override { return "Sprite"; }
};

}  // namespace engine
