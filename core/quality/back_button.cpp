#include "core/quality/back_button.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/instance.h"
#include "engine/input/input.h"

namespace game::core {

namespace {

// The list lives with its World, like every other piece of game state.
struct BackButtons {
    std::vector<engine::Ref<engine::Button>> s_Buttons;
};

std::vector<engine::Ref<engine::Button>>& List() {
    return engine::Instance<BackButtons>::Require().s_Buttons;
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
    auto& list = List();
    engine::Button* button = GetButton();
    if (button != nullptr && !list.empty() && list.back().Get() == button) button->onClick.Invoke();
}

}  // namespace game::core
