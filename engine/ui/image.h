#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

// A sprite on a rectangle. Sprites are named; a filled image shows fillAmount of itself.
class Image final : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    explicit Image(GameObject& owner) : Graphic(owner) {}

    const std::string& Sprite() const { return sprite_; }
    // Shows the named sprite; size is its natural size in pixels (0 when unknown).
    void SetSprite(std::string name, Vector2 size = {0, 0});
    Vector2 SpriteSize() const { return spriteSize_; }
    // Sizes the rectangle to the sprite's natural size.
    void SetNativeSize();

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    // The shown fraction of a filled image, kept in [0, 1].
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    float PreferredWidth() const override { return spriteSize_.x; }
    float PreferredHeight() const override { return spriteSize_.y; }

private:
    std::string sprite_;
    Vector2 spriteSize_{0, 0};
    float fillAmount_ = 1;
};

}  // namespace engine
