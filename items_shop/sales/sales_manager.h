#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"

namespace game::items_shop {

// The day's sales: once per calendar day a few shop items go on sale at one of the discounts,
// kept in the profile store so the day's sales survive restarts; a sale stays on an item for
// the rest of the day even once it is bought.
class SalesManager : public engine::Behaviour {
public:
    static constexpr const char* lastSalesUpdateKey = "SalesUpdateTime";
    static constexpr const char* currentSalesKey = "CurrentSales";
    // The draws of one day stop here even when too few items can go on sale.
    static constexpr int MaxDraws = 10000;

    using Behaviour::Behaviour;

    // The registered manager, else the scene's one (which is then registered), else null.
    static SalesManager* Instance();
    static SalesManager* InstanceOrNull();
    static bool InstanceExists();

    // Once: a first start stores today's midnight (drawing all the same), then the day's sales.
    void Init();
    // A new draw on a later day than the stored one, else the stored sales.
    void UpdateSales();
    // The item's discount in percent, 0 without a sale.
    static float GetSale(int32_t id);
    // The same with the badge text of 10, 20 or 30 percent (empty for any other or none).
    int GetSale(int32_t id, std::string& text) const;
    // The sales in force, item ID to percent; they live with the World.
    static std::map<int32_t, int32_t>& currentSales();

    int SalesCount = 2;
    std::vector<int32_t> SalesValues{10, 20, 30};
    std::array<std::string, 3> SalesText{"-10%", "-20%", "-30%"};
    bool DebugLog = false;
    int64_t lastSalesUpdateTime = 0;
    bool inited = false;

protected:
    void Awake() override;

private:
    void DrawSales();
};

}  // namespace game::items_shop
