#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/bounds.h"

namespace engine {

// A picture of the scene from above, so a person can see where things are: renderers'
// bounds filled by kind, capture shapes (colliders) outlined, cameras as red dots.
struct TopDownPicture {
    int width = 0, height = 0;
    Bounds area;               // the part of the world shown (x right, z up)
    std::vector<uint8_t> rgb;  // width * height * 3, top row first
};

class ScreenCapture {
public:
    // Draws the current World from above, fitted to everything in it.
    static TopDownPicture RenderTopDown(int width = 512, int height = 512);
    // Writes RenderTopDown as a PNG under the World's data folder; false (logged) for a name
    // that leaves the folder, no data folder or a failed write.
    static bool CaptureScreenshot(std::string_view fileName, int width = 512, int height = 512);
};

}  // namespace engine
