#pragma once

#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"

namespace game::services {

// The services manager. (So far its connection test; start-up, the popups and the stored
// settings come with the services layer.)
class SDKManager : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The live services manager, or null.
    static SDKManager* Instance() { return engine::Instance<SDKManager>::Get(); }
    static SDKManager* InstanceOrNull() { return engine::Instance<SDKManager>::Get(); }
    static bool InstanceExists() { return engine::Instance<SDKManager>::Exists(); }

    // True when the device is online, or while the launch count is below "cf_count_open_checkcon"
    // (10) and the common level below "cf_lv_checkcon" (50); otherwise the no-connection popup
    // shows with the title and message, and the answer is false.
    bool checkConnection(const std::string& title, const std::string& msg);

    // The no-connection popup (scene data); shown when the test fails.
    engine::Ref<engine::GameObject> noConnectionPopup;

    // What the ads read of this launch (the services' start-up fills them in): whether it is the
    // first of a new day, the launches so far with this one, and the total level play in seconds.
    bool flagNewDay = false;
    int32_t counSessionGame = 0;
    int32_t totalTimePlayGame = 0;
    // The last online time and the local minute it was fetched at, in minutes; 0 until fetched.
    int64_t timeOnline = 0;
    int64_t timeWhenGetOnline = 0;

protected:
    void Awake() override;
};

}  // namespace game::services
