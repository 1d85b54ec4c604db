#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/event.h"

namespace game::core {

// One timed measurement of the device; it reports its score (0 to 100) once.
class PerformanceTest : public engine::Behaviour {
public:
    using CalcOfResults = engine::Event<float, PerformanceTest*>;

    using Behaviour::Behaviour;

    // Arms the test.
    virtual void Init() = 0;
    virtual float GetResult() { return Result; }
    // Marks the test ended and reports its score.
    virtual void EndTesting() = 0;

    bool IsEnd = false;
    // Its score is not counted.
    bool IsNotReturnResults = false;
    float DetectingTime = 2;
    float Result = 0;
    CalcOfResults EndTestingEvent;

protected:
    // IsEnd, then the end event with the score.
    void Report(float score) {
        Result = score;
        IsEnd = true;
        EndTestingEvent.Invoke(score, this);
    }
};

}  // namespace game::core
