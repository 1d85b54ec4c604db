/*
 * Every accessor goes through Current, which looks up the current World's RenderSystem on each
 * call, so values belong to a World and are not shared between Worlds.
 */
#include "engine/render/render_settings.h"

#include "engine/core/world.h"
#include "engine/render/render_system.h"

namespace engine {

RenderSettingsState& RenderSettings::Current() {
    return World::Current().Module<RenderSystem>().settings;
}

void Shader::SetGlobalMaximumLOD(int level) {
    RenderSettings::Current().globalMaximumLOD = level;
}
int Shader::GlobalMaximumLOD() {
    return RenderSettings::Current().globalMaximumLOD;
}
void Shader::SetGlobalFloat(std::string_view name, float value) {
    // Indexing needs an owned key, so a string is built here; setting a name again replaces its
    // value.
    RenderSettings::Current().globalFloats[std::string(name)] = value;
}
float Shader::GetGlobalFloat(std::string_view name) {
    auto& m = RenderSettings::Current().globalFloats;
    // The maps compare transparently, so a lookup builds no string. A missing name reads as zero
    // and is not inserted.
    auto it = m.find(name);
    return it == m.end() ? 0.0f : it->second;
}
void Shader::SetGlobalColor(std::string_view name, Color value) {
    RenderSettings::Current().globalColors[std::string(name)] = value;
}
Color Shader::GetGlobalColor(std::string_view name) {
    auto& m = RenderSettings::Current().globalColors;
    auto it = m.find(name);
    return it == m.end() ? Color{0, 0, 0, 0} : it->second;
}

}  // namespace engine
