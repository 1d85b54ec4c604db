/*
 * Builds UI objects from code, each with the components it needs already attached. CreateRect is
 * the common base: images and texts start from it, and a button starts from an image. Each call
 * returns the main component, through which the caller can go on setting it up.
 */
#include "engine/ui/ui_factory.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

Canvas& UiFactory::CreateCanvas(std::string name, int sortingOrder, float matchWidthOrHeight) {
    GameObject& g = GameObject::Create(std::move(name));
    g.SetLayer(5);  // the UI layer
    Canvas& canvas = g.AddComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    g.AddComponent<CanvasScaler>().matchWidthOrHeight = matchWidthOrHeight;
    return canvas;
}

RectTransform& UiFactory::CreateRect(std::string name, GameObject& parent, Vector2 position, Vector2 size) {
    GameObject& g = GameObject::Create(std::move(name));
    // The child takes its parent's layer, so anything built under a canvas from CreateCanvas stays
    // on that canvas's layer as long as no layer is changed.
    g.SetLayer(parent.Layer());
    RectTransform& rect = g.AddComponent<RectTransform>();
    // The parent is set first, so position and size are applied to a rectangle already in its
    // place.
    rect.SetParent(&RectTransform::Of(parent), false);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

Image& UiFactory::CreateImage(std::string name, GameObject& parent, Vector2 position, Vector2 size) {
    return CreateRect(std::move(name), parent, position, size).GetGameObject().AddComponent<Image>();
}

Button& UiFactory::CreateButton(std::string name, GameObject& parent, Vector2 position, Vector2 size) {
    Image& image = CreateImage(std::move(name), parent, position, size);
    Button& button = image.GetGameObject().AddComponent<Button>();
    // The image and the button share one object, and the button shows its state through that
    // image.
    button.targetGraphic = Ref<Graphic>(&image);
    return button;
}

Text& UiFactory::CreateText(std::string name, GameObject& parent, std::string text, Vector2 position, Vector2 size) {
    Text& t = CreateRect(std::move(name), parent, position, size).GetGameObject().AddComponent<Text>();
    t.SetText(std::move(text));
    return t;
}

}  // namespace engine
