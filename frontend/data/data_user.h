#pragma once

#include <cstdint>
#include <vector>

#include "engine/json/fields.h"

// The front end's saved records, each stored as one JSON object whose keys are the field names
// in this order.

namespace game::frontend {

// A colour a hero owns, and whether it is the hero's colour in use.
struct Data_User_ColorTransformer {
    int32_t idColor = 0;
    bool isUse = false;

    void Visit(engine::Fields& f);
};

// An owned hero with its colours; one per hero is in use.
struct Data_User_Transformer {
    int32_t idTransformer = 0;
    std::vector<Data_User_ColorTransformer> listColorUnlocked;
    bool isUse = false;

    void Visit(engine::Fields& f);
};

// "[transformer]data_user": the owned heroes; the hero in use is the first with isUse.
struct Data_User {
    std::vector<Data_User_Transformer> listTransformerUnlocked;

    // The id of the first owned hero in use; 0 when none is.
    int32_t CurrentIdTransformerSelected() const;
    // Among the owned heroes in use, in order, the id of the first colour in use; 0 when none is.
    int32_t CurrentIdColorSelected() const;
    // The first owned-hero record of that id, or null.
    Data_User_Transformer* FindHero(int32_t idTransformer);
    const Data_User_Transformer* FindHero(int32_t idTransformer) const;

    // A first run's record: hero 0 in use, owning colour 0 in use.
    static Data_User Default();

    void Visit(engine::Fields& f);
};

// The rewarded ads watched towards a colour's price, or the price once paid.
struct Data_User_ProgressColorTransformer_Shop {
    int32_t idColorTransformer = 0;
    int32_t progressRequireValue = 0;

    void Visit(engine::Fields& f);
};

// The purchase progress of a hero and of its colours.
struct Data_User_Progress_Shop {
    int32_t idTransformer = 0;
    std::vector<Data_User_ProgressColorTransformer_Shop> listProgressColorTransformer;
    int32_t progressRequireValue = 0;

    void Visit(engine::Fields& f);
};

// "[transformer]data_user_shop": the purchase progress of every hero of the shop.
struct Data_User_Shop {
    std::vector<Data_User_Progress_Shop> listProgressTransformer;

    // The first progress entry of that hero, or null.
    Data_User_Progress_Shop* FindHero(int32_t idTransformer);

    void Visit(engine::Fields& f);
};

// One day of the calendar and whether its reward was taken.
struct Data_User_Reward {
    int32_t id = 0;
    bool isCollectd = false;

    void Visit(engine::Fields& f);
};

// "[transformer]data_user_daily_reward": the days of the calendar taken so far.
struct Data_User_DailyReward {
    std::vector<Data_User_Reward> ListDataUser_Reward;

    void Visit(engine::Fields& f);
};

}  // namespace game::frontend
