/*
 * Draws the current World from above into an RGB buffer, with x to the right and z upwards, and
 * writes such pictures as PNG. RenderTopDown first gathers the bounds of everything to be shown,
 * fits a square view around them and then paints in layers through Canvas, later layers covering
 * earlier ones. WritePng stores a finished picture at a path the caller names, while
 * CaptureScreenshot draws one itself and keeps it inside the World's data folder.
 */
#include "engine/render/screen_capture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/files/data_files.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/pixel_font.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace engine {

namespace {

// Maps world positions to pixels of the picture and paints there. It refers to the picture and
// does not own it; pic.area, the sizes and the buffer must be set before anything is drawn. Scale
// is pixels per world unit.
struct Canvas {
    TopDownPicture& pic;
    float scale;

    // Rounding down rather than towards zero keeps points just left of the area at -1, outside the
    // picture, instead of on column 0.
    int X(float x) const { return static_cast<int>(std::floor((x - pic.area.Min().x) * scale)); }
    // Rows count from the top, so z is flipped: the smallest z of the area lands on the last row.
    int Y(float z) const { return pic.height - 1 - static_cast<int>(std::floor((z - pic.area.Min().z) * scale)); }
    void Put(int x, int y, Color c) {
        // Clipping happens here, so callers may pass positions off the picture.
        if (x < 0 || y < 0 || x >= pic.width || y >= pic.height) return;
        // Three bytes a pixel, row by row: (2, 1) in a picture 100 wide starts at byte 306.
        size_t i = (static_cast<size_t>(y) * static_cast<size_t>(pic.width) + static_cast<size_t>(x)) * 3;
        // Channels are clamped and then cut to whole numbers, so 0.5 becomes 127. Alpha is not
        // used; a pixel replaces what was there.
        pic.rgb[i] = static_cast<uint8_t>(std::clamp(c.r, 0.0f, 1.0f) * 255);
        pic.rgb[i + 1] = static_cast<uint8_t>(std::clamp(c.g, 0.0f, 1.0f) * 255);
        pic.rgb[i + 2] = static_cast<uint8_t>(std::clamp(c.b, 0.0f, 1.0f) * 255);
    }
    void Box(const Bounds& b, Color c, bool outline) {
        if (!Finite(b)) return;
        // The largest z gives the top row y0, because rows grow downwards.
        int x0 = X(b.Min().x), x1 = X(b.Max().x), y0 = Y(b.Max().z), y1 = Y(b.Min().z);
        // The loops are cut to the picture, so a huge box costs no more than the picture's own
        // pixels. The outline test still uses the uncut edges, so a side that lies outside is not
        // drawn along the border.
        for (int y = std::max(y0, 0); y <= std::min(y1, pic.height - 1); ++y) {
            for (int x = std::max(x0, 0); x <= std::min(x1, pic.width - 1); ++x) {
                if (!outline || x == x0 || x == x1 || y == y0 || y == y1) Put(x, y, c);
            }
        }
    }
    // The height y is not checked because the view from above does not use it.
    static bool Finite(const Bounds& b) {
        return std::isfinite(b.center.x) && std::isfinite(b.center.z) && std::isfinite(b.extents.x) &&
               std::isfinite(b.extents.z);
    }
    // Text in the 5 x 7 font, scaled by a whole factor, its top-left corner at (x, y).
    void Text(int x, int y, std::string_view text, int scale, Color c) {
        for (char ch : text) {
            const auto rows = PixelFont::Glyph(ch);
            for (int row = 0; row < PixelFont::Height; ++row) {
                for (int col = 0; col < PixelFont::Width; ++col) {
                    // Bit 4 is the left column, so the mask moves right with col: 0x10, 0x08, down
                    // to 0x01.
                    if ((rows[static_cast<size_t>(row)] & (0x10 >> col)) == 0) continue;
                    for (int dy = 0; dy < scale; ++dy) {
                        for (int dx = 0; dx < scale; ++dx) Put(x + col * scale + dx, y + row * scale + dy, c);
                    }
                }
            }
            // One empty column separates characters, so each takes 6 * scale pixels.
            x += (PixelFont::Width + 1) * scale;
        }
    }
    // A swatch and a name per entry, on a dark panel in the top-left corner.
    void Legend(const std::vector<TopDownLegendEntry>& entries) {
        if (entries.empty()) return;
        // The text grows with the picture: a height of 1080 gives a factor of 2, anything below
        // 800 gives 1.
        const int scale = std::max(1, pic.height / 400);
        const int line = (PixelFont::Height + 4) * scale;
        size_t longest = 0;
        for (const auto& e : entries) longest = std::max(longest, e.name.size());
        // The panel fits the longest name: at scale 2 with 5 characters it is 20 + 60 + 8 = 88
        // pixels wide. The names start at 24 and take 60, which leaves a small margin.
        const int w =
            (PixelFont::Height + 3) * scale + static_cast<int>(longest) * (PixelFont::Width + 1) * scale + 4 * scale;
        const int h = static_cast<int>(entries.size()) * line + 4 * scale;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) Put(x, y, {0.05f, 0.05f, 0.05f, 1});
        }
        int y = 3 * scale;
        for (const auto& e : entries) {
            // The swatch is a square as high as the text, so it lines up with the name beside it.
            for (int dy = 0; dy < PixelFont::Height * scale; ++dy) {
                for (int dx = 0; dx < PixelFont::Height * scale; ++dx) Put(3 * scale + dx, y + dy, e.color);
            }
            Text((PixelFont::Height + 5) * scale, y, e.name, scale, {0.95f, 0.95f, 0.95f, 1});
            y += line;
        }
    }
    // Takes one sample per pixel along the longer axis, so the line has no gaps: 3 units by 1 at a
    // scale of 10 gives 30 steps. At least one step is taken, which avoids a division by zero when
    // both ends coincide.
    void Line(Vector3 a, Vector3 b, Color c) {
        if (!Finite({a, {0, 0, 0}}) || !Finite({b, {0, 0, 0}})) return;
        int steps =
            std::max(1, static_cast<int>(std::ceil(std::max(std::fabs(b.x - a.x), std::fabs(b.z - a.z)) * scale)));
        for (int i = 0; i <= steps; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(steps);
            Put(X(a.x + (b.x - a.x) * t), Y(a.z + (b.z - a.z) * t), c);
        }
    }
};

// The picture as the bytes of a PNG file; false when the encoder fails.
bool EncodePng(const TopDownPicture& pic, std::vector<uint8_t>& png) {
    // The encoder hands its output to this callback, with png passed through as the context. Bytes
    // are appended, so the caller starts with an empty vector.
    auto append = [](void* context, void* data, int size) {
        auto* bytes = static_cast<std::vector<uint8_t>*>(context);
        bytes->insert(bytes->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
    };
    // Three channels and a row length of width * 3, since the rows are stored without padding.
    return stbi_write_png_to_func(append, &png, pic.width, pic.height, 3, pic.rgb.data(), pic.width * 3) != 0;
}

Color KindColor(const Renderer& r) {
    // A string_view compares the text; comparing the raw pointers would not.
    std::string_view kind = r.Kind();
    if (kind == "Sprite") return {0.3f, 0.8f, 0.3f, 1};
    if (kind == "SkinnedMesh") return {0.9f, 0.6f, 0.2f, 1};
    if (kind == "Line" || kind == "Trail") return {1, 1, 0.2f, 1};
    return {0.4f, 0.5f, 0.8f, 1};
}

}  // namespace

TopDownPicture ScreenCapture::RenderTopDown(int width, int height) {
    return RenderTopDown(width, height, TopDownExtras{});
}

TopDownPicture ScreenCapture::RenderTopDown(int width, int height, const TopDownExtras& extras) {
    TopDownPicture pic;
    // Sizes below 1 become 1, so the buffer is not empty and the scale is above zero.
    pic.width = std::max(1, width);
    pic.height = std::max(1, height);
    pic.rgb.assign(static_cast<size_t>(pic.width) * static_cast<size_t>(pic.height) * 3, 32);
    RenderSystem& system = World::Current().Module<RenderSystem>();
    // Taken once, because the shapes are needed for the framing and again in two drawing passes.
    std::vector<CaptureShape> shapes = system.CaptureShapes();
    bool any = false;
    Bounds area;
    // The first box replaces the default area instead of joining it, so the origin is not forced
    // into view. Boxes with infinite or NaN values are skipped, as one of them would spoil the
    // whole frame.
    auto take = [&](const Bounds& b) {
        if (!Canvas::Finite(b)) return;
        if (!any)
            area = b;
        else
            area.Encapsulate(b);
        any = true;
    };
    for (Renderer* r : system.Renderers()) {
        if (r != nullptr) take(r->WorldBounds());
    }
    for (const CaptureShape& s : shapes) take(s.bounds);
    for (const TopDownMark& m : extras.marks) take(m.bounds);
    // A camera counts as a point, so it widens the view only as far as its position.
    for (Camera* c : system.Cameras()) take({c->GetTransform().Position(), {0, 0, 0}});
    // An empty world shows 10 units each way, which the margin turns into a half size of 11.5.
    if (!any) area = {{0, 0, 0}, {10, 0, 10}};
    // A margin, and a square view so the picture keeps the world's proportions.
    float half = std::max(area.extents.x, area.extents.z) * 1.05f + 1;
    area.extents = {half, area.extents.y, half};
    pic.area = area;
    // The shorter side sets the scale, so the square fits: 800 x 600 with a half size of 11.5
    // gives about 26 pixels a unit. The added 1 in half keeps the divisor above zero even for a
    // single point.
    Canvas canvas{pic, static_cast<float>(std::min(pic.width, pic.height)) / (2 * half)};
    // Filled shapes go down first as a ground layer. Outlined ones wait until after the renderers,
    // which would otherwise paint over them.
    for (const CaptureShape& s : shapes) {
        if (!s.outline) canvas.Box(s.bounds, s.color, false);
    }
    for (Renderer* r : system.Renderers()) {
        if (r == nullptr) continue;
        // Lines and trails of this type are drawn along their points, not as a box; fewer than two
        // points draw nothing.
        if (auto* line = dynamic_cast<LineRenderer*>(r)) {
            auto points = line->WorldPositions();
            for (size_t i = 1; i < points.size(); ++i) canvas.Line(points[i - 1], points[i], KindColor(*r));
            continue;
        }
        canvas.Box(r->WorldBounds(), KindColor(*r), false);
    }
    for (const CaptureShape& s : shapes) {
        if (s.outline) canvas.Box(s.bounds, s.color, true);
    }
    for (const TopDownMark& m : extras.marks) canvas.Box(m.bounds, m.color, m.outline);
    for (Camera* c : system.Cameras()) {
        Vector3 p = c->GetTransform().Position();
        // A red square of 5 x 5 pixels, the same size at every scale, so cameras stay visible in
        // large worlds.
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) canvas.Put(canvas.X(p.x) + dx, canvas.Y(p.z) + dy, {1, 0.1f, 0.1f, 1});
        }
    }
    // Last, because its panel is opaque and must lie above the scene.
    canvas.Legend(extras.legend);
    return pic;
}

bool ScreenCapture::WritePng(const TopDownPicture& picture, const std::string& path) {
    // The encoder reads width * height * 3 bytes without knowing the buffer's size, so a picture
    // whose buffer does not match is turned away first.
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.rgb.size() != static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 3) {
        Log::Error("picture: nothing to write to " + path);
        return false;
    }
    std::vector<uint8_t> png;
    if (!EncodePng(picture, png)) {
        Log::Error("picture: could not encode the picture for " + path);
        return false;
    }
    // In place: the path may be a device or a pipe the user chose, which a rename would replace.
    std::string error;
    if (!DataFiles::WriteFileInPlace(path, {reinterpret_cast<const char*>(png.data()), png.size()}, error)) {
        Log::Errorf("picture: could not write {}: {}", path, error);
        return false;
    }
    return true;
}

bool ScreenCapture::CaptureScreenshot(std::string_view fileName, int width, int height) {
    World& world = World::Current();
    if (world.DataDirectory().empty()) {
        Log::Warning("a screenshot needs a data folder to be written into");
        return false;
    }
    std::filesystem::path relative{std::string(fileName)};
    // The root name is checked as well because on Windows a path such as "C:a.png" is relative and
    // still names a drive.
    bool confined = !fileName.empty() && relative.is_relative() && !relative.has_root_name();
    // One ".." anywhere rejects the name, even in "a/../b.png", which would end up inside;
    // "shots/a.png" passes.
    for (const auto& part : relative) confined = confined && part != "..";
    if (!confined) {
        Log::Warningf("screenshot name '{}' leaves the data folder; not written", fileName);
        return false;
    }
    // Drawn only after the name was accepted, so a rejected name costs no rendering.
    TopDownPicture pic = RenderTopDown(width, height);
    // An encoder failure ends the condition below early, so nothing is written then. The path is
    // passed with forward slashes on every platform.
    std::vector<uint8_t> png;
    // Through the data files, which follow no link out of the folder and never leave half a file.
    if (!EncodePng(pic, png) || !DataFiles::Current().WriteBytes(relative.generic_string(), png)) {
        Log::Warningf("screenshot '{}' could not be written", fileName);
        return false;
    }
    return true;
}

}  // namespace engine
