/*
 * Creates objects on the fixed step and turns failed creations into a lower score. Init works out
 * the delay before the first creation and how many objects each later step makes; FixedUpdate then
 * spends both until enough attempts are counted. Success and failure both raise the count, so the
 * run ends even with nothing to create. The score starts from the Result already set, since Init
 * leaves it alone.
 */
#include "core/quality/instantiate_test.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/math/rng.h"
#include "engine/time/time.h"

namespace game::core {

void InstantiateTest::Init() {
    IsEnd = false;
    armed = true;
    timer = DetectingTime / InstantiateObjectsCount;
    Counter = 1;
    count = 0;
    const float step = engine::Time::FixedDeltaTime();
    // When the interval is shorter than a step, one object a step would be too slow, so each step
    // makes several. With 400 objects in 2 s the interval is 0.005 s, and a 0.02 s step gives 4.
    if (timer < step) Counter = step / timer;
}

void InstantiateTest::EndTesting() {
    engine::Log::Info(fmt::format("{}: {}", GetGameObject().Name(), Result));
    Report(Result);
}

void InstantiateTest::FixedUpdate() {
    if (!armed || IsEnd) return;
    if (timer <= 0) {
        const int make = static_cast<int>(Counter);
        for (int i = 0; i < make; ++i) InstantiateOne();
    }
    // Never reset: after the first creation every step creates.
    timer -= engine::Time::FixedDeltaTime();
    if (static_cast<float>(count) >= InstantiateObjectsCount) {
        // Disarm before reporting: the report can start a group that holds this test again, and
        // the armed flag set by that Init must survive.
        armed = false;
        EndTesting();
    }
}

void InstantiateTest::InstantiateOne() {
    if (InstantiatePoints.empty() || InstantiateObjects.empty()) {
        Result -= 10;
        ++count;  // a failed creation still counts toward the end
        return;
    }
    engine::Transform* point =
        InstantiatePoints[static_cast<size_t>(engine::Rng::Range(0, static_cast<int>(InstantiatePoints.size())))].Get();
    const engine::Prefab& prefab =
        InstantiateObjects[static_cast<size_t>(engine::Rng::Range(0, static_cast<int>(InstantiateObjects.size())))];
    engine::GameObject* copy =
        point != nullptr ? engine::Instantiate(prefab, point->Position(), point->Rotation(), point) : nullptr;
    if (copy == nullptr) {
        Result -= 10;
        ++count;
        return;
    }
    copy->SetName(std::to_string(count));
    ++count;
    ObjectsInScene.emplace_back(copy);
    // New objects go to the back, so the front is the oldest. With a limit of 50, the 51st object
    // removes the first.
    if (static_cast<float>(ObjectsInScene.size()) > MaxObjectOnScene) {
        if (engine::GameObject* oldest = ObjectsInScene.front().Get()) engine::Destroy(oldest);
        ObjectsInScene.erase(ObjectsInScene.begin());
    }
}

}  // namespace game::core
