#include "content/scenes/menu_start.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/scenes/scene_system.h"

namespace content {

namespace {

// Left behind by the first press, so that a player back from the city chooses for himself.
constexpr const char* kPressedMark = "MenuStartPressed";

}  // namespace

void MenuStart::Start() {
    if (engine::GameObject::Find(kPressedMark) != nullptr) return;
    Invoke("PressPlay", afterSeconds, [this] {
        if (engine::GameObject::Find(kPressedMark) != nullptr) return;
        if (game::core::LoadSceneController* c = controller.Get()) {
            engine::DontDestroyOnLoad(engine::GameObject::Create(kPressedMark));
            engine::Log::Info("menu: play");
            c->Load();
        }
    });
}

}  // namespace content
