/*
 * Supplies the non-template parts of the target search and the component that drives it. Init lets
 * the process prepare its marks and buffers and then sets up a slow timer; FixedUpdate feeds that
 * timer, and OnDestroy releases the marks. A component whose Init was not called, or had no
 * process, does nothing in either callback.
 */
#include "missions/quests/search_process.h"

#include "engine/core/log.h"
#include "interface/marks/mark_container.h"
#include "interface/marks/ui_mark_manager.h"
#include "player/interactions/player_interactions_manager.h"

namespace game::missions {

namespace search {

engine::Vector3 PlayerPosition() {
    const auto* interactions = player::PlayerInteractionsManager::Instance();
    return interactions != nullptr ? interactions->GetPlayerPosition() : engine::Vector3{0, 0, 0};
}

void AddMarks(std::vector<std::shared_ptr<interface::MarkContainer>>& marks, int count, const std::string& markType) {
    interface::UIMarkManager* manager = interface::UIMarkManager::Instance();
    if (manager == nullptr) {
        engine::Log::Error("SearchProcess: no screen-mark manager, the search shows no marks");
        return;
    }
    // A negative count is treated as zero; cast directly to size_t it would become a huge
    // reservation.
    marks.reserve(marks.size() + static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        // An unknown kind gives no mark (the manager says so); the search goes on without it.
        if (auto mark = manager->AddDinamicMark(nullptr, markType)) marks.push_back(std::move(mark));
    }
}

void RemoveMarks(std::vector<std::shared_ptr<interface::MarkContainer>>& marks, int count) {
    interface::UIMarkManager* manager = interface::UIMarkManager::Instance();
    if (manager == nullptr) return;
    // AddMarks may have made fewer marks than asked, so the count is capped: 10 asked with 8 made
    // removes 8.
    const size_t owned = std::min(marks.size(), static_cast<size_t>(std::max(count, 0)));
    for (size_t i = 0; i < owned; ++i) manager->RemoveDinamicMarks(marks[i]);
}

void PointMark(interface::MarkContainer& mark, engine::Transform* target) {
    mark.target = target;
}

}  // namespace search

void SearchProcessing::Init() {
    if (process == nullptr) {
        engine::Log::Error("SearchProcessing " + Name() + ": no search process to run");
        return;
    }
    isInit = true;
    // Initialize must precede any step, because SearchProcess sizes its result buffer and creates
    // its comparer there and Processing uses both unchecked.
    process->Initialize();
    updateProcess = std::make_unique<core::SlowUpdateProc>([this] { process->Processing(); }, UpdatePeriod);
}

void SearchProcessing::FixedUpdate() {
    if (isInit) updateProcess->ProceedOnFixedUpdate();
}

void SearchProcessing::OnDestroy() {
    if (isInit) process->Release();
}

}  // namespace game::missions
