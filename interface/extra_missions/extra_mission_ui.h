#pragma once

#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine

namespace game::interface {

// One mission node of the level map: its number, the border that marks it selected and the
// button that starts it.
class ExtraMissionUI : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The node stands for a 0-based level and shows it counted from one.
    void SetLevel(int level);
    int Level() const { return _level; }
    // Animator off, border transparent white and hidden.
    void SetEmptyBorderColor();
    void DisSelect();
    // Animator on playing "MissionUI", border fading in and shown.
    void ShowSelect();
    void SetEnableButton(bool value);
    void SetShowInfo(std::function<void(int, bool)> callback) { showInfo = std::move(callback); }

    // Optional: a node without an animator still selects through its border.
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Image> selectedBorder;
    engine::Ref<engine::Text> levelNumber;
    engine::Ref<engine::Button> btn;
    std::function<void(int level, bool start)> showInfo;

protected:
    void Awake() override;

private:
    // A press starts the node's mission at once; the button goes dead so it cannot start twice.
    void OnPress();
    // Kills a running border fade so a later state is not overwritten by it.
    void StopBorderFade();

    int _level = 0;
    engine::Subscription click_;
};

}  // namespace game::interface
