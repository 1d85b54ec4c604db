#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/fields.h"
#include "engine/math/types.h"

// The front end's catalogues: the heroes with their colours, what each costs in the hero shop,
// and the days of the daily reward calendar. Read-only while the game runs; the content ships
// them as tables of rows.

namespace game::frontend {

// How a hero or a colour is paid for.
enum class ETypeBuy { WatchAds = 0, Gold = 1 };

// What a day of the calendar gives.
enum class ETypeReward { Gold = 0, Item = 1, Transformer = 2, Color = 3 };

}  // namespace game::frontend

template <>
struct engine::EnumNames<game::frontend::ETypeBuy> {
    static constexpr std::pair<game::frontend::ETypeBuy, const char*> kNames[] = {
        {game::frontend::ETypeBuy::WatchAds, "WatchAds"}, {game::frontend::ETypeBuy::Gold, "Gold"}};
};

template <>
struct engine::EnumNames<game::frontend::ETypeReward> {
    static constexpr std::pair<game::frontend::ETypeReward, const char*> kNames[] = {
        {game::frontend::ETypeReward::Gold, "Gold"},
        {game::frontend::ETypeReward::Item, "Item"},
        {game::frontend::ETypeReward::Transformer, "Transformer"},
        {game::frontend::ETypeReward::Color, "Color"}};
};

namespace game::frontend {

// One colour of a hero; Id 0 is the hero's base colour.
struct ColorTransformer {
    std::string ColorName;
    int32_t Id = 0;
    // The colour texture put on the hero's materials.
    std::string Texture;
    // Tints the colour tile's name and icon.
    engine::Color Color;
    // Hidden colours get no tile in the shop.
    bool isHide = false;

    void Visit(engine::Fields& f);
};

// One hero of a catalogue.
struct TransformerData {
    std::string Name;
    int32_t Id = 0;
    std::string Description;
    // Sprites: the shop tile, and the avatar of the menu and the HUD.
    std::string IconSelectTransformer;
    std::string avatar;
    std::vector<ColorTransformer> Colors;
    // The materials whose colour texture a chosen colour swaps.
    std::vector<std::string> matTransformer;
    // The template shown in the menu.
    std::string prefabTransformer;

    void Visit(engine::Fields& f);
};

// A hero catalogue.
struct DataTransformerSO {
    std::vector<TransformerData> TransformerDatas;

    void Visit(engine::Fields& f);
};

// The price of one colour of a hero.
struct Data_ColorTransformer_Shop {
    int32_t idColorTransformer = 0;
    ETypeBuy typeBuy = ETypeBuy::WatchAds;
    // The gold price, or the number of rewarded ads.
    int32_t requireValue = 0;

    void Visit(engine::Fields& f);
};

// The price of a hero and of its colours.
struct Data_Transformer_Shop {
    std::string Name;
    int32_t idTransformer = 0;
    ETypeBuy typeBuy = ETypeBuy::WatchAds;
    int32_t requireValue = 0;
    std::vector<Data_ColorTransformer_Shop> listColorTransformer;

    void Visit(engine::Fields& f);
};

// The shop catalogue.
struct DataTransformerShopSO {
    std::vector<Data_Transformer_Shop> ListData_Transformer_Shop;

    void Visit(engine::Fields& f);
};

// One day of the calendar.
struct RewardData {
    // Equal to the day's index in the calendar.
    int32_t id = 0;
    std::string icon;
    // The gold amount, or a hero id.
    float value = 0;
    ETypeReward typeReward = ETypeReward::Gold;

    void Visit(engine::Fields& f);
};

// The calendar, one entry per day in order.
struct DataDailyRewardSO {
    std::vector<RewardData> listRewardDaily;

    void Visit(engine::Fields& f);
};

}  // namespace game::frontend
