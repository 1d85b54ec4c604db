#pragma once

namespace game::minigame {

// The gun's trigger: any press on the screen, a finger or the mouse's first button.
class PrimaryPointer {
public:
    static bool Held();
    // Pressed in this frame.
    static bool Down();
};

}  // namespace game::minigame
