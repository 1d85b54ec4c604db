#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game::items_shop {

class GameItem;

// A widget of the shop screen bound to one catalogue item: its icon and its background, which
// the shop colours and scales as it is chosen.
class ShopElement : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The icon shows the item's icon.
    virtual void SetUP();
    // A press on the widget.
    virtual void OnClick() {}

    engine::Ref<GameItem> Item;
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Image> Background;
};

// A category button: its header item files it by kind, its container holds its entries.
class ShopCategory : public ShopElement {
public:
    using ShopElement::ShopElement;

    // The icon, and the container hidden.
    void SetUP() override;
    // The shop switches to this category.
    void OnClick() override;

    engine::Ref<engine::GameObject> Container;
};

// An entry of a category: a press selects it; a sale shows its badge.
class ShopItem : public ShopElement {
public:
    using ShopElement::ShopElement;

    void OnClick() override;
    // The sale badge shows the day's discount of the item, when it has one.
    void CheckSale();

    engine::Ref<engine::GameObject> SaleImage;
    engine::Ref<engine::Text> SaleLabel;
};

}  // namespace game::items_shop
