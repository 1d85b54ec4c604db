#pragma once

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

protected:
    void Awake() override;
};

}  // namespace game::services
