#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/json/enum_names.h"
#include "engine/scenes/prefabs.h"
#include "items_shop/items/game_item.h"
#include "vocabulary/player/stats_list.h"

namespace game::items_shop {

class GameItemAbility;
class GameItemAccessory;

// The body slots: below 100 a slot takes a mesh, from 100 an attached model.
enum class SkinSlot : int32_t {
    Head = 0,
    Face = 1,
    Body = 2,
    Arms = 3,
    Forearms = 4,
    Hands = 5,
    Thighs = 6,
    Shins = 7,
    Foots = 8,
    ExternalBody = 9,
    ExternalFoots = 10,
    ExternalForearms = 11,
    Hat = 100,
    Glass = 101,
    Mask = 102,
    LeftBracelet = 103,
    RightBracelet = 104,
    LeftHuckle = 105,
    RightHuckle = 106,
    LeftPalm = 107,
    RightPalm = 108,
    LeftToe = 109,
    RightToe = 110,
};

inline constexpr std::pair<SkinSlot, const char*> kSkinSlotNames[] = {
    {SkinSlot::Head, "Head"},
    {SkinSlot::Face, "Face"},
    {SkinSlot::Body, "Body"},
    {SkinSlot::Arms, "Arms"},
    {SkinSlot::Forearms, "Forearms"},
    {SkinSlot::Hands, "Hands"},
    {SkinSlot::Thighs, "Thighs"},
    {SkinSlot::Shins, "Shins"},
    {SkinSlot::Foots, "Foots"},
    {SkinSlot::ExternalBody, "ExternalBody"},
    {SkinSlot::ExternalFoots, "ExternalFoots"},
    {SkinSlot::ExternalForearms, "ExternalForearms"},
    {SkinSlot::Hat, "Hat"},
    {SkinSlot::Glass, "Glass"},
    {SkinSlot::Mask, "Mask"},
    {SkinSlot::LeftBracelet, "LeftBracelet"},
    {SkinSlot::RightBracelet, "RightBracelet"},
    {SkinSlot::LeftHuckle, "LeftHuckle"},
    {SkinSlot::RightHuckle, "RightHuckle"},
    {SkinSlot::LeftPalm, "LeftPalm"},
    {SkinSlot::RightPalm, "RightPalm"},
    {SkinSlot::LeftToe, "LeftToe"},
    {SkinSlot::RightToe, "RightToe"},
};

// A stat bonus while the skin is worn.
struct SkinStatAttribute {
    player::StatsList StatType = player::StatsList::none;
    float Value = 0;
};

// What is worn: the slots it fills (the first one is where it is drawn), the abilities it
// belongs with and the stat bonuses it gives.
class GameItemSkin : public GameItem {
public:
    explicit GameItemSkin(engine::GameObject& owner) : GameItem(owner) { Type = ItemsTypes::Clothes; }

    std::vector<SkinSlot> OccupiedSlots;
    std::vector<engine::Ref<GameItemAbility>> RelatedAbilitys;
    std::vector<SkinStatAttribute> StatAttributes;
};

// A mesh with its materials on the body slots.
class GameItemClothes : public GameItemSkin {
public:
    explicit GameItemClothes(engine::GameObject& owner) : GameItemSkin(owner) { Type = ItemsTypes::Clothes; }

    std::vector<std::string> SkinMaterials;
    std::string SkinMesh;
    // Put on and taken off with the clothes.
    std::vector<engine::Ref<GameItemAccessory>> RelatedAccesories;
    // A default clothes item that leaves its slot bare rather than drawn.
    bool HideByDefault = false;
};

// A model attached at a placeholder.
class GameItemAccessory : public GameItemSkin {
public:
    explicit GameItemAccessory(engine::GameObject& owner) : GameItemSkin(owner) { Type = ItemsTypes::Accessory; }

    // The first parameter is this item's model template.
    bool SameParametrWithOther(const Parametrs& parametrs) const override;

    engine::Prefab ModelPrefab;
};

}  // namespace game::items_shop

template <>
struct engine::EnumNames<game::items_shop::SkinSlot> {
    static constexpr const auto& kNames = game::items_shop::kSkinSlotNames;
};
