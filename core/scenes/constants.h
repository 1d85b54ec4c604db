#pragma once

namespace game::core {

// Names the game uses across scenes.
struct Constants {
    // The scenes; the member names are the scene names.
    enum class Scenes { Menu = 0, Game = 1, PerformanceDetecting = 2, VuvuzoRazuder = 3 };
    enum class MenuState { None = 0, Levels = 1 };

    // The scene's name as text.
    static constexpr const char* SceneName(Scenes scene) {
        switch (scene) {
            case Scenes::Menu:
                return "Menu";
            case Scenes::Game:
                return "Game";
            case Scenes::PerformanceDetecting:
                return "PerformanceDetecting";
            case Scenes::VuvuzoRazuder:
                return "VuvuzoRazuder";
        }
        return "Menu";
    }
};

}  // namespace game::core
