#pragma once

namespace engine {

class RectTransform;

// Lays out a UI branch at once: per axis (horizontal, then vertical), the layout groups work out
// their sizes from the leaves up, then fitters and groups size and place from the root down.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);

private:
    static void Calculate(RectTransform& rect, int axis);
    static void Apply(RectTransform& rect, int axis);
};

}  // namespace engine
