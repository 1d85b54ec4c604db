#pragma once

namespace game::services {

// The services layer's stored settings read by other subsystems.
class PlayerPrefsUtil {
public:
    // "check_first_quest" (default 0): 1 once the first-start popup has been shown.
    static int CheckFistQuest();
    static void SetCheckFistQuest(int value);
};

}  // namespace game::services
