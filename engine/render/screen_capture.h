#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/types.h"

namespace engine {

// A picture of the scene from above, so a person can see where things are: renderers'
// bounds filled by kind, capture shapes (colliders) outlined, cameras as red dots.
struct TopDownPicture {
    int width = 0, height = 0;
    Bounds area;               // the part of the world shown (x right, z up)
    std::vector<uint8_t> rgb;  // width * height * 3, top row first
};

// What a caller adds to the picture: boxes of its own kinds, and a legend naming them.
struct TopDownMark {
    Bounds bounds;
    Color color{1, 1, 1, 1};
    bool outline = false;
};
struct TopDownLegendEntry {
    std::string name;
    Color color{1, 1, 1, 1};
};
struct TopDownExtras {
    std::vector<TopDownMark> marks;  // drawn in order, over the renderers
    std::vector<TopDownLegendEntry> legend;
};

class ScreenCapture {
public:
    // Draws the current World from above, fitted to everything in it.
    static TopDownPicture RenderTopDown(int width = 512, int height = 512);
    // The same with the caller's marks (fitted too) and a legend in the top-left corner.
    static TopDownPicture RenderTopDown(int width, int height, const TopDownExtras& extras);
    // Writes a picture as a PNG at a path the user chose; false (logged as an error) on failure.
    static bool WritePng(const TopDownPicture& picture, const std::string& path);
    // Writes RenderTopDown as a PNG under the World's data folder; false (logged) for a name
    // that leaves the folder, no data folder or a failed write.
    static bool CaptureScreenshot(std::string_view fileName, int width = 512, int height = 512);
};

}  // namespace engine
