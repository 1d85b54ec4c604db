#pragma once

#include <string>

#include "engine/math/types.h"

namespace engine {

class Button;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Text;

// Builds common UI objects in code (content builders and tests): each is a new object with a
// rect transform under the parent, anchored at the parent's centre unless changed.
class UiFactory {
public:
    // A screen-space canvas with a scaler for the 1920×1080 reference.
    static Canvas& CreateCanvas(std::string name, int sortingOrder = 0, float matchWidthOrHeight = 0);
    // A bare rectangle at a position (from the parent's centre) with a size.
    static RectTransform& CreateRect(std::string name, GameObject& parent, Vector2 position = {0, 0},
                                     Vector2 size = {100, 100});
    static Image& CreateImage(std::string name, GameObject& parent, Vector2 position = {0, 0},
                              Vector2 size = {100, 100});
    // An image with a button on it.
    static Button& CreateButton(std::string name, GameObject& parent, Vector2 position = {0, 0},
                                Vector2 size = {160, 60});
    static Text& CreateText(std::string name, GameObject& parent, std::string text, Vector2 position = {0, 0},
                            Vector2 size = {160, 30});
};

}  // namespace engine
