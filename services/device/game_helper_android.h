#pragma once

#include <string>

namespace game::services {

// The maker's Android plug-in's app-open advert: the settings, the permission to show and the
// show request go to the device plug-in as they are.
class GameHelperAndroid {
public:
    static void configAppOpenAd(int typeShow, int showAt, int isShowFirst, int deltaTime, const std::string& adId);
    static void setAllowShowOpen(bool isAllowShowOpenAd);
    static void showAppOpenAd(bool isShowFirst);
};

}  // namespace game::services
