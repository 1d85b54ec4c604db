/*
 * Checks that a raised event reaches its listeners in the reverse order of joining and passes over
 * disabled ones, and that a scriptable list takes items only when it was given a list to hold.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/utilities/base_list_scriptable.h"
#include "core/utilities/game_event.h"
#include "core/utilities/game_event_listener.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace game::core {
namespace {

TEST(GameEventTest, ListenersRespondNewestFirstWhileEnabled) {
    engine::World world;
    auto event = std::make_shared<GameEvent>();
    event->Raise();  // nobody listening
    std::string heard;
    std::vector<GameEventListener*> listeners;
    std::vector<engine::Subscription> responses;
    for (const char* name : {"A", "B", "C"}) {
        auto& listener = engine::GameObject::Create(name).AddComponentWith<GameEventListener>(
            [&](GameEventListener& l) { l.Event = event; });
        responses.push_back(listener.Response.Join([&heard, name] { heard += name; }));
        listeners.push_back(&listener);
    }
    // Each listener already joined when its component was added, so registering the first again
    // must leave the count at 3 and not make A answer twice.
    event->RegisterListener(listeners[0]);
    EXPECT_EQ(event->ListenerCount(), 3);
    event->Raise();
    EXPECT_EQ(heard, "CBA");

    listeners[1]->SetEnabled(false);
    heard.clear();
    event->Raise();
    EXPECT_EQ(heard, "CA");
}

TEST(BaseListScriptableTest, AddNeedsAList) {
    // Built without a vector, there is nothing to add to: the 3 is dropped and the count stays 0.
    BaseListScriptable<int> never;
    never.Add(3);
    EXPECT_EQ(never.Count(), 0);
    BaseListScriptable<int> list(std::vector<int>{1});
    list.Add(2);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Item(1), 2);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

}  // namespace
}  // namespace game::core
