/*
 * Registers a renderer with the RenderSystem while it is enabled and manages its materials and
 * world box. Materials start out shared; asking for one through GetMaterial or GetMaterials swaps
 * in a private copy. The flags in own_ run parallel to materials_ and record which slots were
 * already copied, so both must change together.
 */
#include "engine/render/renderer.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/render/render_system.h"

namespace engine {

Renderer::Renderer(GameObject& owner) : Component(owner) {}

Renderer::~Renderer() {
    if (auto* system = GetWorld().FindModule<RenderSystem>()) system->Remove(this);
}

void Renderer::OnEnable() {
    GetWorld().Module<RenderSystem>().Add(this);
}

void Renderer::OnDisable() {
    // The render pass no longer reaches a disabled renderer, so the flag would otherwise keep its
    // last value.
    visible_ = false;
    if (auto* system = GetWorld().FindModule<RenderSystem>()) system->Remove(this);
}

std::shared_ptr<Material> Renderer::SharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        own_.push_back(false);
    } else {
        materials_[0] = std::move(material);
        // The new material counts as shared, so the next GetMaterial copies it again.
        own_[0] = false;
    }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    own_.assign(materials_.size(), false);
}

// The first call turns a shared "Stone" into an own "Stone (Instance)"; later calls return that
// same object. An empty list gets a default material and a null slot a copy of one, so the result
// is not null.
std::shared_ptr<Material> Renderer::GetMaterial() {
    if (materials_.empty()) {
        materials_.push_back(std::make_shared<Material>());
        own_.push_back(true);
    }
    if (!own_[0]) {
        auto copy = std::make_shared<Material>(materials_[0] ? *materials_[0] : Material());
        copy->SetName(copy->Name() + " (Instance)");
        materials_[0] = std::move(copy);
        own_[0] = true;
    }
    return materials_[0];
}

// Unlike GetMaterial, an empty list stays empty.
const std::vector<std::shared_ptr<Material>>& Renderer::GetMaterials() {
    for (size_t i = 0; i < materials_.size(); ++i) {
        if (own_[i]) continue;
        auto copy = std::make_shared<Material>(materials_[i] ? *materials_[i] : Material());
        copy->SetName(copy->Name() + " (Instance)");
        materials_[i] = std::move(copy);
        own_[i] = true;
    }
    return materials_;
}

Bounds Renderer::WorldBounds() const {
    const Transform& t = GetTransform();
    const Vector3 c = localBounds_.center, e = localBounds_.extents;
    Bounds out{t.TransformPoint(c), {0, 0, 0}};
    // All eight corners are transformed because a rotation can make any of them the outermost. The
    // bits of i pick the signs: 5 gives +x, -y, +z.
    for (int i = 0; i < 8; ++i) {
        Vector3 corner = c + Vector3((i & 1) ? e.x : -e.x, (i & 2) ? e.y : -e.y, (i & 4) ? e.z : -e.z);
        out.Encapsulate(t.TransformPoint(corner));
    }
    return out;
}

}  // namespace engine
