#pragma once

#include <climits>
#include <map>
#include <string>
#include <string_view>

#include "engine/math/types.h"

namespace engine {

enum class FogMode { Linear, Exponential, ExponentialSquared };

// The scene's global look: fog, ambient light, sky material, shader level and global values.
struct RenderSettingsState {
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStartDistance = 0;
    float fogEndDistance = 300;
    Color ambientLight{0.2f, 0.2f, 0.2f, 1};
    std::string skybox;
    int globalMaximumLOD = INT_MAX;
    std::map<std::string, float, std::less<>> globalFloats;
    std::map<std::string, Color, std::less<>> globalColors;
};

// The current World's render settings, read and written the way game code does.
class RenderSettings {
public:
    static RenderSettingsState& Current();
};

// Global shader values of the current World.
class Shader {
public:
    // The highest shader level drawn (lower quality settings lower it).
    static void SetGlobalMaximumLOD(int level);
    static int GlobalMaximumLOD();
    static void SetGlobalFloat(std::string_view name, float value);
    static float GetGlobalFloat(std::string_view name);
    static void SetGlobalColor(std::string_view name, Color value);
    static Color GetGlobalColor(std::string_view name);
};

}  // namespace engine
