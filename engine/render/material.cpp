/*
 * Keeps a material's values in one map per kind, so the same property name can hold a float, a
 * colour and a texture at once. Setters add or overwrite, while getters only look up and return a
 * default, so reading a property never creates it.
 */
#include "engine/render/material.h"

namespace engine {

namespace {
// GetTexture returns a reference, so its fallback must outlive the call.
const std::string kNoTexture;
}

Material::Material(std::string shaderName, std::string name) : shader_(std::move(shaderName)), name_(std::move(name)) {}

void Material::SetFloat(std::string_view property, float value) {
    floats_[std::string(property)] = value;
}

float Material::GetFloat(std::string_view property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetColor(std::string_view property, Color value) {
    colors_[std::string(property)] = value;
}

Color Material::GetColor(std::string_view property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? Color{1, 1, 1, 1} : it->second;
}

void Material::SetTexture(std::string_view property, std::string texture) {
    textures_[std::string(property)] = std::move(texture);
}

const std::string& Material::GetTexture(std::string_view property) const {
    auto it = textures_.find(property);
    // The reference follows the stored entry: a later SetTexture on the same property changes what
    // the caller sees.
    return it == textures_.end() ? kNoTexture : it->second;
}

void Material::SetTextureOffset(std::string_view property, Vector2 offset) {
    offsets_[std::string(property)] = offset;
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
    auto it = offsets_.find(property);
    return it == offsets_.end() ? Vector2(0, 0) : it->second;
}

void Material::SetTextureScale(std::string_view property, Vector2 scale) {
    scales_[std::string(property)] = scale;
}

Vector2 Material::GetTextureScale(std::string_view property) const {
    auto it = scales_.find(property);
    return it == scales_.end() ? Vector2(1, 1) : it->second;
}

// Looks at presence, not value: after SetFloat(p, 0) this is true, though GetFloat gives 0 before
// and after.
bool Material::HasProperty(std::string_view p) const {
    return floats_.count(p) > 0 || colors_.count(p) > 0 || textures_.count(p) > 0 || offsets_.count(p) > 0 ||
           scales_.count(p) > 0;
}

void Material::DisableKeyword(std::string_view keyword) {
    auto it = keywords_.find(keyword);
    // Disabling a keyword that isn't enabled does nothing.
    if (it != keywords_.end()) keywords_.erase(it);
}

}  // namespace engine
