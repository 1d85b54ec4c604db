/*
 * Maps the saved hero, shop and daily reward records to their JSON keys and searches their lists.
 * Stored texts already use these keys, so renaming one, even isCollectd, would lose the saved
 * value. The searches stop at the first match, so list order decides between duplicates.
 */
#include "frontend/data/data_user.h"

namespace game::frontend {

void Data_User_ColorTransformer::Visit(engine::Fields& f) {
    f.Required("idColor", idColor);
    f("isUse", isUse);
}

void Data_User_Transformer::Visit(engine::Fields& f) {
    f.Required("idTransformer", idTransformer);
    f("listColorUnlocked", listColorUnlocked);
    f("isUse", isUse);
}

int32_t Data_User::CurrentIdTransformerSelected() const {
    for (const Data_User_Transformer& hero : listTransformerUnlocked)
        if (hero.isUse) return hero.idTransformer;
    // 0 is also the id of the default hero, so the result alone does not tell the two cases apart.
    return 0;
}

int32_t Data_User::CurrentIdColorSelected() const {
    for (const Data_User_Transformer& hero : listTransformerUnlocked) {
        // A hero in use without a colour in use does not end the search. If hero 1 is in use with
        // no such colour and hero 2 is in use with colour 5, this returns 5 while
        // CurrentIdTransformerSelected returns 1.
        if (!hero.isUse) continue;
        for (const Data_User_ColorTransformer& color : hero.listColorUnlocked)
            if (color.isUse) return color.idColor;
    }
    return 0;
}

// The pointer leads into the vector, so adding or removing heroes can invalidate it.
Data_User_Transformer* Data_User::FindHero(int32_t idTransformer) {
    for (Data_User_Transformer& hero : listTransformerUnlocked)
        if (hero.idTransformer == idTransformer) return &hero;
    return nullptr;
}

const Data_User_Transformer* Data_User::FindHero(int32_t idTransformer) const {
    // The cast only shares the search, which changes nothing, and the result is const again.
    return const_cast<Data_User*>(this)->FindHero(idTransformer);
}

Data_User Data_User::Default() {
    Data_User user;
    // The braces follow the struct's field order: id, colours, isUse.
    user.listTransformerUnlocked.push_back({0, {{0, true}}, true});
    return user;
}

void Data_User::Visit(engine::Fields& f) {
    f.Required("listTransformerUnlocked", listTransformerUnlocked);
}

void Data_User_ProgressColorTransformer_Shop::Visit(engine::Fields& f) {
    f.Required("idColorTransformer", idColorTransformer);
    f("progressRequireValue", progressRequireValue);
}

void Data_User_Progress_Shop::Visit(engine::Fields& f) {
    f.Required("idTransformer", idTransformer);
    f("listProgressColorTransformer", listProgressColorTransformer);
    f("progressRequireValue", progressRequireValue);
}

Data_User_Progress_Shop* Data_User_Shop::FindHero(int32_t idTransformer) {
    for (Data_User_Progress_Shop& hero : listProgressTransformer)
        if (hero.idTransformer == idTransformer) return &hero;
    return nullptr;
}

void Data_User_Shop::Visit(engine::Fields& f) {
    f.Required("listProgressTransformer", listProgressTransformer);
}

void Data_User_Reward::Visit(engine::Fields& f) {
    f.Required("id", id);
    f("isCollectd", isCollectd);
}

void Data_User_DailyReward::Visit(engine::Fields& f) {
    f.Required("ListDataUser_Reward", ListDataUser_Reward);
}

}  // namespace game::frontend
