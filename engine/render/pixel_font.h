#pragma once

#include <array>
#include <cstdint>

namespace engine {

// A 5 x 7 bitmap font for labels on headless pictures: upper-case letters, digits and a few
// signs; lower case draws as upper case, anything else as a blank.
class PixelFont {
public:
    static constexpr int Width = 5;
    static constexpr int Height = 7;

    // Row bits of a character, top row first; bit 4 is the leftmost column.
    static std::array<uint8_t, Height> Glyph(char c);
};

}  // namespace engine
