/*
 * Names the JSON keys of the content tables for heroes, shop prices and daily rewards. Each table
 * passes its one list to Rows, and the row types below it name their own fields, down to the
 * colours within a hero. The keys match the field names exactly, so renaming one means changing
 * the data too.
 */
#include "frontend/data/transformer_data.h"

namespace game::frontend {

namespace {

// A colour as a row reads it: {"r", "g", "b", "a"}, each 0..1, alpha 1 when left out.
struct ColorRow {
    float r = 0, g = 0, b = 0, a = 1;

    void Visit(engine::Fields& f) {
        f("r", r);
        f("g", g);
        f("b", b);
        f("a", a);
    }
};

}  // namespace

void ColorTransformer::Visit(engine::Fields& f) {
    f("ColorName", ColorName);
    f.Required("Id", Id);
    f("Texture", Texture);
    // The tint goes through a ColorRow, which has the Visit. It is filled from Color first, so
    // writing puts out the current tint, and copied back afterwards, so reading keeps the new one.
    ColorRow tint{Color.r, Color.g, Color.b, Color.a};
    f("Color", tint);
    Color = {tint.r, tint.g, tint.b, tint.a};
    f("isHide", isHide);
}

void TransformerData::Visit(engine::Fields& f) {
    f("Name", Name);
    f.Required("Id", Id);
    f("Description", Description);
    f("IconSelectTransformer", IconSelectTransformer);
    f("avatar", avatar);
    f.Rows("Colors", Colors);
    f("matTransformer", matTransformer);
    f("prefabTransformer", prefabTransformer);
}

void DataTransformerSO::Visit(engine::Fields& f) {
    f.Rows("TransformerDatas", TransformerDatas);
}

void Data_ColorTransformer_Shop::Visit(engine::Fields& f) {
    f.Required("idColorTransformer", idColorTransformer);
    f.Required("typeBuy", typeBuy);
    f.Required("requireValue", requireValue);
}

void Data_Transformer_Shop::Visit(engine::Fields& f) {
    f("Name", Name);
    f.Required("idTransformer", idTransformer);
    f.Required("typeBuy", typeBuy);
    f.Required("requireValue", requireValue);
    f.Rows("listColorTransformer", listColorTransformer);
}

void DataTransformerShopSO::Visit(engine::Fields& f) {
    f.Rows("ListData_Transformer_Shop", ListData_Transformer_Shop);
}

// The icon may be left out, but a reward needs its id, value and type.
void RewardData::Visit(engine::Fields& f) {
    f.Required("id", id);
    f("icon", icon);
    f.Required("value", value);
    f.Required("typeReward", typeReward);
}

void DataDailyRewardSO::Visit(engine::Fields& f) {
    f.Rows("listRewardDaily", listRewardDaily);
}

}  // namespace game::frontend
