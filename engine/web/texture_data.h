#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

// A decoded image: RGBA, 8 bits a channel, rows top to bottom. The render layer makes its
// textures from this.
struct TextureData {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4 bytes

    // Decodes a PNG, JPEG, BMP, GIF or TGA held in memory; nullopt for anything else.
    static std::optional<TextureData> Decode(const uint8_t* data, size_t size);
};

}  // namespace engine
