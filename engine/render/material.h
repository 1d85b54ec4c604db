#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/math/types.h"

namespace engine {

// A shader name and its named values. Renderers share a material unless one asks for its own
// copy; every value the game sets is kept so tests can read it.
class Material {
public:
    explicit Material(std::string shaderName = "Standard", std::string name = {});

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Shader() const { return shader_; }
    void SetShader(std::string shaderName) { shader_ = std::move(shaderName); }

    void SetFloat(std::string_view property, float value);
    // The value, or 0 when never set.
    float GetFloat(std::string_view property) const;
    void SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }
    int GetInt(std::string_view property) const { return static_cast<int>(GetFloat(property)); }
    void SetColor(std::string_view property, Color value);
    // The colour, or opaque white when never set.
    Color GetColor(std::string_view property) const;
    // The main colour ("_Color").
    Color MainColor() const { return GetColor("_Color"); }
    void SetMainColor(Color value) { SetColor("_Color", value); }
    // A texture by name ("" for none).
    void SetTexture(std::string_view property, std::string texture);
    const std::string& GetTexture(std::string_view property) const;
    void SetTextureOffset(std::string_view property, Vector2 offset);
    Vector2 GetTextureOffset(std::string_view property) const;
    void SetTextureScale(std::string_view property, Vector2 scale);
    Vector2 GetTextureScale(std::string_view property) const;
    // The main texture's offset ("_MainTex").
    Vector2 MainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(Vector2 offset) { SetTextureOffset("_MainTex", offset); }
    // Whether any value was set under the name.
    bool HasProperty(std::string_view property) const;

    void EnableKeyword(std::string_view keyword) { keywords_.insert(std::string(keyword)); }
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const { return keywords_.find(keyword) != keywords_.end(); }

    int renderQueue = 2000;

private:
    std::string shader_;
    std::string name_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, std::string, std::less<>> textures_;
    std::map<std::string, Vector2, std::less<>> offsets_;
    std::map<std::string, Vector2, std::less<>> scales_;
    std::set<std::string, std::less<>> keywords_;
};

// Per-renderer overrides of material values that leave the shared material alone.
struct MaterialPropertyBlock {
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, std::string, std::less<>> textures;

    void SetFloat(std::string_view p, float v) { floats[std::string(p)] = v; }
    void SetColor(std::string_view p, Color v) { colors[std::string(p)] = v; }
    void SetTexture(std::string_view p, std::string t) { textures[std::string(p)] = std::move(t); }
    float GetFloat(std::string_view p) const {
        auto it = floats.find(p);
        return it == floats.end() ? 0.0f : it->second;
    }
    Color GetColor(std::string_view p) const {
        auto it = colors.find(p);
        return it == colors.end() ? Color{1, 1, 1, 1} : it->second;
    }
    bool IsEmpty() const { return floats.empty() && colors.empty() && textures.empty(); }
    void Clear() {
        floats.clear();
        colors.clear();
        textures.clear();
    }
};

}  // namespace engine
