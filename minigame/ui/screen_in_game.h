#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "minigame/ui/screen_ui.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game::minigame {

class TouchPad;

// The in-game screen: play and home buttons, the cartridges left, the wallet's gems, the level
// label, the look area, the aim mark and the death overlay.
class ScreenInGame : public ScreenUI {
public:
    using ScreenUI::ScreenUI;

    void Initialize(ZavereDerUIManager& manager) override;
    // Starts the level: playing, onStartGame, the aim mark shown.
    void OnPlayBtn();
    // Back to the city, where the player stands at the entrance's return point.
    void OnQuitBtn();
    // The gems count from start to end in 1 s, after 0.2 s.
    void SetGoldText(int start, int end, float delay);
    void UpdateCount(int bullets);
    void ResetLevel();

    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Button> homeButton;
    engine::Ref<TouchPad> touchPad;
    engine::Ref<engine::Text> countTxt;
    engine::Ref<engine::Text> monneyTxt;
    engine::Ref<engine::Text> level;
    engine::Ref<engine::GameObject> pointAtk;
    engine::Ref<engine::GameObject> die;

private:
    void ShowLevel();
    engine::Subscription gold_;
    engine::Tween goldTween_;
};

}  // namespace game::minigame
