/*
 * Exact, linear lookups of an ad-unit id: a group asks its waterfalls in turn, and an empty list
 * gives false.
 */
#include "ads/mediation/ads_ecpm.h"

#include <algorithm>

namespace game::ads {

bool ListAdsECPM::isContain(const std::string& id) const {
    return std::any_of(list.begin(), list.end(), [&id](const AdsECPM& e) { return e.adsid == id; });
}

bool ListAdsGroup::isContain(const std::string& id) const {
    return std::any_of(list.begin(), list.end(), [&id](const ListAdsECPM& g) { return g.isContain(id); });
}

}  // namespace game::ads
