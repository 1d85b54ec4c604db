#pragma once

#include "frontend/ui/screen_base.h"

namespace game::frontend {

// The screen where the player picks an extra-mission level instead of free play, opened by the
// main menu's mission button. (So far a screen of the menu; the level tiles, the pages and its
// play button come with the mission select screen itself. The menu's level map serves meanwhile.)
class SelectMissionScreen : public ScreenBase {
public:
    using ScreenBase::ScreenBase;
};

}  // namespace game::frontend
