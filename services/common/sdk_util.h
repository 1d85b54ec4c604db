#pragma once

#include <cstdint>
#include <string>

#include "engine/time/date_time.h"

namespace game::services {

// Small utilities of the services layer.
class SdkUtil {
public:
    // The short money text: whole thousand millions and "B" above 999,999,999, whole millions
    // and "M" above 999,999, whole thousands and "K" from 10,000, else the plain number.
    static std::string convertMoneyToString(int64_t money);
    // Now, as milliseconds since 1970-01-01 UTC (the World's wall clock).
    static int64_t CurrentTimeMilis();
    // The device's Android API level, asked of the phone's runtime once per World; 0 when it
    // cannot be read.
    static int getAndroidBuildVersion();
    // A tablet: the screen's shorter side is above 0 and longer / shorter is below 1.65.
    static bool isiPad();
    // The services' debug log, which writes nothing in this game.
    static void logd(const std::string& text);
    // A stamp above 10^12 is read as milliseconds, any other as seconds since 1970 (UTC).
    static engine::DateTime timeStamp2DateTime(int64_t stamp);
};

}  // namespace game::services
