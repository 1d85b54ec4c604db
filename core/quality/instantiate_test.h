#pragma once

#include <vector>

#include "core/quality/performance_test.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/scenes/prefabs.h"

namespace game::core {

// Creates objects at a steady rate until InstantiateObjectsCount were made; each failed
// creation costs 10 points of its scene-given score.
class InstantiateTest : public PerformanceTest {
public:
    using PerformanceTest::PerformanceTest;

    void Init() override;
    void EndTesting() override;

    std::vector<engine::Prefab> InstantiateObjects;
    std::vector<engine::Ref<engine::Transform>> InstantiatePoints;
    float MaxObjectOnScene = 50;
    float InstantiateObjectsCount = 100;
    float timer = 0;
    std::vector<engine::Ref<engine::GameObject>> ObjectsInScene;
    float Counter = 1;
    int count = 0;

protected:
    void FixedUpdate() override;

private:
    void InstantiateOne();
    bool armed = false;
};

}  // namespace game::core
