#include "engine/web/texture_data.h"

#include <limits>

// Static, so another layer may compile its own copy of the decoder without clashing.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#include <stb_image.h>

namespace engine {

std::optional<TextureData> TextureData::Decode(const uint8_t* data, size_t size) {
    if (data == nullptr || size == 0 || size > static_cast<size_t>(std::numeric_limits<int>::max()))
        return std::nullopt;
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &channels, 4);
    if (pixels == nullptr) return std::nullopt;
    TextureData texture;
    texture.width = w;
    texture.height = h;
    texture.pixels.assign(pixels, pixels + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(pixels);
    return texture;
}

}  // namespace engine
