#include "core/quality/back_button.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/instance.h"
#include "engine/input/input.h"
#include "engine/time/time.h"

namespace game::core {

namespace {

// The list lives with its World, like every other piece of game state.
struct BackButtons {
    std::vector<engine::Ref<engine::Button>> s_Buttons;
    // The frame whose back press a button has already taken: a click that closes the top popup
    // must not hand the same press to the one below.
    int64_t handledFrame = -1;
};

BackButtons& Module() {
    return engine::Instance<BackButtons>::Require();
}

std::vector<engine::Ref<engine::Button>>& List() {
    return Module().s_Buttons;
}

}  // namespace

engine::Button* BackButton::GetButton() {
    if (!_button) _button.Reset(GetGameObject().GetComponent<engine::Button>());
    return _button.Get();
}

std::vector<engine::Button*> BackButton::Buttons() {
    std::vector<engine::Button*> result;
    for (const auto& ref : List())
        if (engine::Button* b = ref.Get()) result.push_back(b);
    return result;
}

void BackButton::OnEnable() {
    engine::Button* button = GetButton();
    if (button == nullptr) return;
    auto& list = List();
    if (std::none_of(list.begin(), list.end(), [button](const auto& r) { return r.Get() == button; }))
        list.emplace_back(button);
}

void BackButton::OnDisable() {
    engine::Button* button = GetButton();
    std::erase_if(List(), [button](const auto& r) { return !r || r.Get() == button; });
}

void BackButton::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    BackButtons& buttons = Module();
    const int64_t frame = engine::Time::FrameCount();
    if (buttons.handledFrame == frame) return;
    auto& list = buttons.s_Buttons;
    engine::Button* button = GetButton();
    if (button != nullptr && !list.empty() && list.back().Get() == button) {
        buttons.handledFrame = frame;
        button->onClick.Invoke();
    }
}

}  // namespace game::core
