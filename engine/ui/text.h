#pragma once

#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_input.h"

namespace engine {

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

// A string on a rectangle. Rich-text tags ("<color=#ff0000>", "<b>") stay in the string as
// given; measuring skips them. Headless metrics: a character is half the font size wide and a
// line is fontSize × lineSpacing high; words wrap at the rectangle's width.
class Text final : public Graphic, public LayoutInput {
public:
    explicit Text(GameObject& owner) : Graphic(owner) {}

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);

    int fontSize = 14;
    float lineSpacing = 1;
    bool richText = true;
    bool wrap = true;  // horizontal overflow wraps (else it overflows)
    TextAnchor alignment = TextAnchor::UpperLeft;

    // The string without its rich-text tags.
    std::string PlainText() const;
    float PreferredWidth() const override;
    float PreferredHeight() const override;
    // The number of lines the string takes at a width (no limit when width <= 0).
    int LineCount(float width) const;

    // Its font values are watched while it is enabled (see LayoutInput).
    bool ValuesChanged() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string text_;
    LastValues<int, float, bool, bool> seen_;
};

// Writes the text of a linked label; nothing when the label is gone or was never set.
inline void SetText(const Ref<Text>& text, std::string value) {
    if (Text* t = text.Get()) t->SetText(std::move(value));
}

}  // namespace engine
