#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>

#include "core/pools/pool_manager.h"
#include "core/utilities/slow_update_proc.h"
#include "engine/core/behaviour.h"
#include "engine/core/transform.h"
#include "engine/math/types.h"

namespace game::interface {
class MarkContainer;
}

namespace game::missions {

// A quest task's search for its targets, driven by SearchProcessing.
class ISeachProcess {
public:
    virtual ~ISeachProcess() = default;
    virtual void Initialize() = 0;
    virtual void Processing() = 0;
    virtual void Release() = 0;
};

// Nearest to the player first.
template <class T>
struct DistanceComparer {
    engine::Vector3 playerPosition{0, 0, 0};

    bool operator()(const T* a, const T* b) const { return SqrDistance(*a) < SqrDistance(*b); }
    float SqrDistance(const T& item) const {
        const engine::Vector3 offset = item.GetTransform().Position() - playerPosition;
        return glm::dot(offset, offset);
    }
};

namespace search {
// The player's position as the interaction manager reports it (the origin without it).
engine::Vector3 PlayerPosition();
// count target-less marks of that kind from the screen-mark manager (none without it).
void AddMarks(std::vector<std::shared_ptr<interface::MarkContainer>>& marks, int count, const std::string& markType);
// Gives the marks back while the screen-mark manager is there.
void RemoveMarks(std::vector<std::shared_ptr<interface::MarkContainer>>& marks, int count);
// Points the mark at target (none when null).
void PointMark(interface::MarkContainer& mark, engine::Transform* target);
}  // namespace search

// Points countMarks screen marks at the nearest pooled objects in use that carry a T and pass
// Condition. Everything is made in Initialize, so a step allocates nothing.
template <class T>
class SearchProcess : public ISeachProcess {
public:
    static constexpr int C_ARRAY_SIZE = 200;
    using ConditionDelegate = std::function<bool(T*)>;

    static bool DefaultCondition(T*) { return true; }

    SearchProcess() : Condition(DefaultCondition) {}
    explicit SearchProcess(ConditionDelegate condition)
        : Condition(condition ? std::move(condition) : ConditionDelegate(DefaultCondition)) {}

    void Initialize() override {
        comparer = std::make_unique<DistanceComparer<T>>();
        m_Founded.assign(C_ARRAY_SIZE, nullptr);
        search::AddMarks(containersMarks, countMarks, markType);
    }

    void Processing() override {
        core::PoolManager* pools = core::PoolManager::Instance();
        const int n = pools != nullptr ? pools->GetItemInUse<T>(m_Founded.data(), C_ARRAY_SIZE) : 0;
        size_t given = 0;
        if (n > 0) {
            comparer->playerPosition = search::PlayerPosition();
            std::sort(m_Founded.begin(), m_Founded.begin() + n, std::cref(*comparer));
            for (int i = 0; i < n && given < containersMarks.size(); ++i) {
                if (!Condition(m_Founded[static_cast<size_t>(i)])) continue;
                search::PointMark(*containersMarks[given++], &m_Founded[static_cast<size_t>(i)]->GetTransform());
            }
        }
        for (; given < containersMarks.size(); ++given) search::PointMark(*containersMarks[given], nullptr);
    }

    void Release() override { search::RemoveMarks(containersMarks, countMarks); }

    // Refilled at each step; only the first C_ARRAY_SIZE objects in pool order are seen.
    std::vector<T*> m_Founded;
    std::vector<std::shared_ptr<interface::MarkContainer>> containersMarks;
    int countMarks = 10;
    std::string markType = "Kill";
    ConditionDelegate Condition;
    std::unique_ptr<DistanceComparer<T>> comparer;
};

// Owns one search and runs it every 0.3 s of physics time; the marks go with the component.
class SearchProcessing : public engine::Behaviour {
public:
    static constexpr float UpdatePeriod = 0.3f;

    using Behaviour::Behaviour;

    // Makes the search's marks and starts its timer (the first step comes with the next
    // physics step).
    void Init();

    std::unique_ptr<ISeachProcess> process;
    std::unique_ptr<core::SlowUpdateProc> updateProcess;
    bool isInit = false;

protected:
    void FixedUpdate() override;
    void OnDestroy() override;
};

}  // namespace game::missions
