#include "frontend/data/data_user.h"

#include <charconv>
#include <cstdio>

namespace game::frontend {

void Data_User_ColorTransformer::Visit(engine::Fields& f) {
    f("idColor", idColor);
    f("isUse", isUse);
}

void Data_User_Transformer::Visit(engine::Fields& f) {
    f("idTransformer", idTransformer);
    f("listColorUnlocked", listColorUnlocked);
    f("isUse", isUse);
}

int32_t Data_User::CurrentIdTransformerSelected() const {
    for (const Data_User_Transformer& hero : listTransformerUnlocked)
        if (hero.isUse) return hero.idTransformer;
    return 0;
}

int32_t Data_User::CurrentIdColorSelected() const {
    for (const Data_User_Transformer& hero : listTransformerUnlocked) {
        if (!hero.isUse) continue;
        for (const Data_User_ColorTransformer& color : hero.listColorUnlocked)
            if (color.isUse) return color.idColor;
    }
    return 0;
}

Data_User_Transformer* Data_User::FindHero(int32_t idTransformer) {
    for (Data_User_Transformer& hero : listTransformerUnlocked)
        if (hero.idTransformer == idTransformer) return &hero;
    return nullptr;
}

const Data_User_Transformer* Data_User::FindHero(int32_t idTransformer) const {
    return const_cast<Data_User*>(this)->FindHero(idTransformer);
}

Data_User Data_User::Default() {
    Data_User user;
    user.listTransformerUnlocked.push_back({0, {{0, true}}, true});
    return user;
}

void Data_User::Visit(engine::Fields& f) {
    f("listTransformerUnlocked", listTransformerUnlocked);
}

void Data_User_ProgressColorTransformer_Shop::Visit(engine::Fields& f) {
    f("idColorTransformer", idColorTransformer);
    f("progressRequireValue", progressRequireValue);
}

void Data_User_Progress_Shop::Visit(engine::Fields& f) {
    f("idTransformer", idTransformer);
    f("listProgressColorTransformer", listProgressColorTransformer);
    f("progressRequireValue", progressRequireValue);
}

Data_User_Progress_Shop* Data_User_Shop::FindHero(int32_t idTransformer) {
    for (Data_User_Progress_Shop& hero : listProgressTransformer)
        if (hero.idTransformer == idTransformer) return &hero;
    return nullptr;
}

void Data_User_Shop::Visit(engine::Fields& f) {
    f("listProgressTransformer", listProgressTransformer);
}

void Data_User_Reward::Visit(engine::Fields& f) {
    f("id", id);
    f("isCollectd", isCollectd);
}

void Data_User_DailyReward::Visit(engine::Fields& f) {
    f("ListDataUser_Reward", ListDataUser_Reward);
}

Data_User_DailyReward Data_User_DailyReward::Default(const DataDailyRewardSO& calendar) {
    Data_User_DailyReward record;
    for (const RewardData& day : calendar.listRewardDaily) record.ListDataUser_Reward.push_back({day.id, false});
    return record;
}

std::string FirstTimeLoginText(const engine::DateTime& local) {
    const int hour12 = local.Hour() % 12 == 0 ? 12 : local.Hour() % 12;
    char text[48];
    std::snprintf(text, sizeof text, "%d/%d/%d %d:%02d:%02d %s", local.Month(), local.Day(), local.Year(), hour12,
                  local.Minute(), local.Second(), local.Hour() < 12 ? "AM" : "PM");
    return text;
}

namespace {

// Reads digits (at least min, at most max of them) at text's front into out and moves past them.
bool TakeNumber(std::string_view& text, size_t min, size_t max, int& out) {
    size_t n = 0;
    while (n < text.size() && n < max && text[n] >= '0' && text[n] <= '9') ++n;
    if (n < min) return false;
    std::from_chars(text.data(), text.data() + n, out);
    text.remove_prefix(n);
    return true;
}

bool TakeText(std::string_view& text, std::string_view expected) {
    if (!text.starts_with(expected)) return false;
    text.remove_prefix(expected.size());
    return true;
}

}  // namespace

std::optional<engine::DateTime> ParseFirstTimeLogin(std::string_view text) {
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    if (!TakeNumber(text, 1, 2, month) || !TakeText(text, "/") || !TakeNumber(text, 1, 2, day) ||
        !TakeText(text, "/") || !TakeNumber(text, 4, 4, year) || !TakeText(text, " ") ||
        !TakeNumber(text, 1, 2, hour) || !TakeText(text, ":") || !TakeNumber(text, 2, 2, minute) ||
        !TakeText(text, ":") || !TakeNumber(text, 2, 2, second) || !TakeText(text, " "))
        return std::nullopt;
    const bool pm = text == "PM";
    if (!pm && text != "AM") return std::nullopt;
    const int daysInMonth[] = {
        31, (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > daysInMonth[month - 1] || hour < 1 || hour > 12 ||
        minute > 59 || second > 59)
        return std::nullopt;
    return engine::DateTime(year, month, day, hour % 12 + (pm ? 12 : 0), minute, second);
}

}  // namespace game::frontend
