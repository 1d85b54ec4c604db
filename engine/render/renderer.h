#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/bounds.h"
#include "engine/render/material.h"

namespace engine {

// Something drawn: materials, bounds, sorting and whether the main camera sees it. Nothing is
// drawn; the values are the state tests and the screen capture read.
class Renderer : public Component {
public:
    explicit Renderer(GameObject& owner);
    ~Renderer() override;

    // ---- Materials ----
    // The first shared material (shared with every renderer that uses it).
    std::shared_ptr<Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // This renderer's own copy of the first material, made on first use (later changes to
    // the shared one no longer reach it).
    std::shared_ptr<Material> GetMaterial();
    // Own copies of every material.
    const std::vector<std::shared_ptr<Material>>& GetMaterials();
    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    const MaterialPropertyBlock& GetPropertyBlock() const { return block_; }
    bool HasPropertyBlock() const { return !block_.IsEmpty(); }

    // ---- Bounds and visibility ----
    // The box in the object's space (centre, half size); the world box follows the transform.
    void SetLocalBounds(const Bounds& bounds) { localBounds_ = bounds; }
    const Bounds& LocalBounds() const { return localBounds_; }
    virtual Bounds WorldBounds() const;
    // Whether the main camera saw it at the last render pass (end of the frame's LateUpdate).
    bool IsVisible() const { return visible_; }
    void SetVisibleForRenderPass(bool visible) { visible_ = visible; }

    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
    bool castShadows = true;
    bool receiveShadows = true;

    // A kind name for captures and logs ("Mesh", "Sprite", "Line" ...).
    virtual const char* Kind() const { return "Renderer"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> own_;
    MaterialPropertyBlock block_;
    Bounds localBounds_{{0, 0, 0}, {0.5f, 0.5f, 0.5f}};
    bool visible_ = false;
};

}  // namespace engine
