/*
 * Measures a string with fixed character metrics for the layout, without touching a font.
 * PlainText strips the known tags, SplitLines cuts at newlines, and the width, height and line
 * count are worked out from the result. SetText marks the layout itself, while the public font
 * fields are watched through the EventSystem between OnEnable and OnDisable.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
// Tags the text renderer understands; anything else in angle brackets is shown as written.
bool IsTag(std::string_view tag) {
    if (tag.empty()) return false;
    if (tag.front() == '/') tag.remove_prefix(1);
    for (std::string_view known : {"b", "i", "color", "size", "material", "quad"}) {
        // The name must end there or be followed by '=' or a space, so "size=20" is a tag but
        // "bold" is not taken for "b".
        if (tag.substr(0, known.size()) == known &&
            (tag.size() == known.size() || tag[known.size()] == '=' || tag[known.size()] == ' ')) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) lines.push_back(line);
    // getline reports no empty last line, so one is added: "a\n" gives two lines and an empty
    // string gives one.
    if (lines.empty() || (!text.empty() && text.back() == '\n')) lines.emplace_back();
    return lines;
}

// Characters counted as code points, so that accented names measure as one each.
int Length(std::string_view s) {
    // Skips UTF-8 continuation bytes (10xxxxxx), so a two-byte "é" counts once.
    return static_cast<int>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}
}  // namespace

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    MarkLayout();
}

// These fields are written directly, with no setter to mark the layout. Alignment is left out
// because it does not affect the measurements.
bool Text::ValuesChanged() {
    return seen_.Changed(fontSize, lineSpacing, richText, wrap);
}

void Text::OnEnable() {
    Graphic::OnEnable();
    GetWorld().Module<EventSystem>().WatchLayoutInput(*this, *this);
}

void Text::OnDisable() {
    Graphic::OnDisable();
    // Looks the module up without requiring it, so disabling also works when there is no event
    // system.
    if (EventSystem* events = GetWorld().FindModule<EventSystem>()) events->UnwatchLayoutInput(*this);
}

std::string Text::PlainText() const {
    if (!richText) return text_;
    std::string out;
    size_t i = 0;
    while (i < text_.size()) {
        if (text_[i] == '<') {
            size_t close = text_.find('>', i);
            // An unclosed or unknown '<' is copied as one character and the scan goes on right
            // after it, so "<<b>" gives "<".
            if (close != std::string::npos && IsTag(std::string_view(text_).substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        out += text_[i++];
    }
    return out;
}

float Text::PreferredWidth() const {
    int widest = 0;
    for (const std::string& line : SplitLines(PlainText())) widest = std::max(widest, Length(line));
    return static_cast<float>(widest) * static_cast<float>(fontSize) * 0.5f;
}

float Text::PreferredHeight() const {
    // Depends on the rectangle's current width, so the width must be settled before the height is
    // asked for.
    float width = wrap ? GetRectTransform().GetRect().width : 0;
    return static_cast<float>(LineCount(width)) * static_cast<float>(fontSize) * lineSpacing;
}

int Text::LineCount(float width) const {
    const float charWidth = static_cast<float>(fontSize) * 0.5f;
    // The small addition keeps a width that fits exactly from losing a character to rounding. At
    // least one character fits per line, or the loop that breaks long words would never end; 0
    // stands for no limit.
    const int perLine = (width > 0 && charWidth > 0) ? std::max(1, static_cast<int>(width / charWidth + 1e-4f)) : 0;
    int count = 0;
    for (const std::string& line : SplitLines(PlainText())) {
        if (perLine == 0) {
            ++count;
            continue;
        }
        // Greedy word wrap; a word longer than a line is broken.
        int lines = 1;
        int used = 0;
        std::istringstream words(line);
        std::string word;
        while (words >> word) {
            int len = Length(word);
            int need = used == 0 ? len : used + 1 + len;
            if (need <= perLine) {
                used = need;
                continue;
            }
            if (used > 0) ++lines;
            // With 4 per line, "ab abcdefghij" takes four lines: ab, abcd, efgh, ij. The rest of
            // the broken word stays in used, so the next word may follow it.
            while (len > perLine) {
                len -= perLine;
                ++lines;
            }
            used = len;
        }
        count += lines;
    }
    return count;
}

}  // namespace engine
