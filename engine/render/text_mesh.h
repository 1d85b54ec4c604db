/*
 * Plain data for text placed in the world; nothing here draws or checks it.
 */
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/math/types.h"

namespace engine {

// Values run row by row, so value / 3 gives the row and value % 3 the column: MiddleRight is 5,
// row 1, column 2.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// Text shown in the world (floating damage numbers, signs).
class TextMesh final : public Component {
public:
    explicit TextMesh(GameObject& owner) : Component(owner) {}

    std::string text;
    Color color{1, 1, 1, 1};
    int fontSize = 0;
    float characterSize = 1;
    TextAnchor anchor = TextAnchor::UpperLeft;
};

}  // namespace engine
