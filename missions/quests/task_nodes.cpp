/*
 * Turns authoring nodes into runtime task records in two passes. First a node's ToPo makes a
 * record of its own kind and copies the authored fields into it, leaving the links alone because
 * the linked records may not exist yet. Then ProceedTaskLinks turns node references into raw task
 * pointers by list position, so the node list and the task list passed in must run parallel, one
 * task per node in the same order. World positions are read during conversion, so a point that
 * moves later does not change a record already made.
 */
#include "missions/quests/task_nodes.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace game::missions {
namespace {

// ToPoBase fills only the shared fields, so whatever is special to T keeps its default until the
// caller sets it.
template <class T>
std::shared_ptr<T> Make(const TaskNode& node) {
    auto task = std::make_shared<T>();
    node.ToPoBase(*task);
    return task;
}

}  // namespace

std::shared_ptr<BaseTask> TaskNode::ToPo() {
    return Make<BaseTask>(*this);
}

void TaskNode::ToPoBase(BaseTask& task) const {
    task.TaskText = TaskText;
    task.DialogData = DialogData;
    task.EndDialogData = EndDialogData;
    task.AdditionalTimer = AdditionalTimer;
}

// The && stops at the first failure: with a bad NextTask, PrevTask is not looked up and the task's
// pointer to it stays as it was.
bool TaskNode::ProceedTaskLinks(BaseTask& task, const std::vector<std::shared_ptr<BaseTask>>& tasks,
                                const std::vector<TaskNode*>& nodes) {
    return GetBaseTask(NextTask.Get(), tasks, nodes, task.NextTask) &&
           GetBaseTask(PrevTask.Get(), tasks, nodes, task.PrevTask);
}

// The offset found in nodes is used as the index into tasks: with nodes a, b, c and a link to c,
// the offset is 2 and the result is tasks[2]. That index is not checked against the size of tasks.
// The result does not own the record, so the shared pointers must be kept for as long as the links
// are used.
bool TaskNode::GetBaseTask(const TaskNode* node, const std::vector<std::shared_ptr<BaseTask>>& tasks,
                           const std::vector<TaskNode*>& nodes, BaseTask*& task) const {
    // Cleared first, so a failed lookup leaves no link instead of an earlier pointer.
    task = nullptr;
    if (node == nullptr) return true;
    auto it = std::find(nodes.begin(), nodes.end(), node);
    if (it != nodes.end()) {
        task = tasks[static_cast<size_t>(it - nodes.begin())].get();
        return true;
    }
    const TaskNode* next = NextTask.Get();
    const engine::Transform* parent = GetTransform().Parent();
    engine::Log::Errorf("TaskNode-Task corresponding failed {}->{}({})-{}({}) ",
                        parent != nullptr ? parent->GetGameObject().Name() : std::string(), GetGameObject().Name(),
                        GetGameObject().HandleIndex(), next != nullptr ? next->GetGameObject().Name() : std::string(),
                        next != nullptr ? next->GetGameObject().HandleIndex() : 0u);
    return false;
}

engine::Vector3 TaskNode::PositionOf(const engine::Ref<engine::Transform>& point) const {
    const engine::Transform* transform = point.Get();
    return transform != nullptr ? transform->Position() : GetTransform().Position();
}

std::shared_ptr<BaseTask> MassacreTaskNode::ToPo() {
    auto task = Make<MassacreTask>(*this);
    task->WeaponItemID = WeaponItemID;
    task->RequiredVictimsCount = RequiredVictimsCount;
    task->MarksCount = MarksCount;
    task->MarksTypeNPC = MarksTypeNPC;
    return task;
}

std::shared_ptr<BaseTask> MassacareBuyItemNode::ToPo() {
    auto task = Make<MassacreTaskBuyItem>(*this);
    task->RequiredVictimsCount = RequiredVictimsCount;
    task->MarksCount = MarksCount;
    task->MarksTypeNPC = MarksTypeNPC;
    return task;
}

std::shared_ptr<BaseTask> CollectItemTaskNode::ToPo() {
    auto task = Make<CollectItemsTask>(*this);
    task->InitialCountToCollect = ItemCount;
    task->PickupType = QwestPickupType;
    task->TargetFaction = TagetFaction;
    task->MarksCount = MarksCount;
    task->MarksTypeNPC = MarksTypeNPC;
    task->MarksTypePickUp = MarksTypePickUp;
    return task;
}

std::shared_ptr<BaseTask> ComboTaskNode::ToPo() {
    auto task = Make<ComboTask>(*this);
    task->WeaponDependent = WeaponDependent;
    task->RequiredWeapon = RequiredWeapon;
    task->RequiredComboCount = RequiredComboCount;
    return task;
}

// Counts is the number of the visit on which the counter lets the quest go on to NextTask.
std::shared_ptr<BaseTask> CounterTaskNode::ToPo() {
    auto task = Make<CounterTask>(*this);
    task->TaskChecksCount = Counts;
    return task;
}

bool CounterTaskNode::ProceedTaskLinks(BaseTask& task, const std::vector<std::shared_ptr<BaseTask>>& tasks,
                                       const std::vector<TaskNode*>& nodes) {
    if (!TaskNode::ProceedTaskLinks(task, tasks, nodes)) return false;
    auto* counter = dynamic_cast<CounterTask*>(&task);
    // A record of another kind has no ReturnTask to fill, which counts as success.
    return counter == nullptr || GetBaseTask(ReturnTask.Get(), tasks, nodes, counter->ReturnTask);
}

std::shared_ptr<BaseTask> DefensePointTaskNode::ToPo() {
    auto task = Make<DefenseTask>(*this);
    task->RequiredWaves = RequiredWaves;
    task->HasBossWave = HasBossWave;
    return task;
}

// Shared with the buy-item node, which differs only in the type of record it makes. It calls
// ToPoBase itself, so its callers create the record directly instead of through Make.
void DriveToPointTaskNode::Fill(DriveToPointTask& task) const {
    ToPoBase(task);
    task.PointPosition = PositionOf(PointPosition);
    task.SpecificVehicleName = VehicleName;
    task.PointRadius = PointRadius;
    task.VehicleType = VehicleType;
}

std::shared_ptr<BaseTask> DriveToPointTaskNode::ToPo() {
    auto task = std::make_shared<DriveToPointTask>();
    Fill(*task);
    return task;
}

std::shared_ptr<BaseTask> DriveToPointTaskNodeBuyItem::ToPo() {
    auto task = std::make_shared<DriveToPointBuyCarTask>();
    Fill(*task);
    return task;
}

std::shared_ptr<BaseTask> LeaveACarAtPointTaskNode::ToPo() {
    auto task = Make<LeaveACarAtPointTask>(*this);
    task->PointPosition = PositionOf(PointPosition);
    task->SpecificVehicleName = VehicleName;
    task->VehicleType = VehicleType;
    // PointRadius sizes the marker, while Range is the distance from the point within which the
    // car counts as left there.
    task->PointRadius = PointRadius;
    task->Range = LeaveRange;
    task->AtPointDialog = AtPointDialog;
    return task;
}

void ReachPointTaskNode::Fill(ReachPointTask& task) const {
    ToPoBase(task);
    task.PointPosition = PositionOf(PointPosition);
    // Added to 1 to give the point's scale when the task starts, so 0 keeps a scale of 1.
    task.AdditionalPointRadius = AdditionalPointRadius;
}

std::shared_ptr<BaseTask> ReachPointTaskNode::ToPo() {
    auto task = std::make_shared<ReachPointTask>();
    Fill(*task);
    return task;
}

std::shared_ptr<BaseTask> ReachPointTaskNodeBuyItem::ToPo() {
    auto task = std::make_shared<ReachPointTaskBuyTask>();
    Fill(*task);
    return task;
}

// Carries the same data as a plain reach-point task; the difference lies in the record, whose
// PointReachedEvent also sends the quest car away.
std::shared_ptr<BaseTask> FinishDrivingAndBuyingQuestNode::ToPo() {
    auto task = std::make_shared<FinishDrivingBuyTask>();
    Fill(*task);
    return task;
}

std::shared_ptr<BaseTask> StealAVehicleTaskNode::ToPo() {
    auto task = Make<StealAVehicleTask>(*this);
    task->SpecificVehicleName = VehicleName;
    task->VehicleType = VehicleType;
    task->countVisualMarks = MarksCount;
    task->markVisualType = MarksType;
    return task;
}

std::shared_ptr<BaseTask> UseAVehicleTaskNode::ToPo() {
    auto task = Make<CheckAVehicleTast>(*this);
    task->countVisualMarks = MarksCount;
    task->markVisualType = MarksType;
    // Without a spawn transform the car is placed where this node stands.
    task->carSpawnPoint = PositionOf(carSpawnPointPosition);
    return task;
}

std::shared_ptr<BaseTask> BuyGameItemTaskNode::ToPo() {
    auto task = Make<BuyGameItemTask>(*this);
    task->ItemID = ItemID;
    task->AddMoneyBeforeStartTask = AddMoneyBeforeStartTask;
    task->InGems = InGems;
    return task;
}

// Without the flag, or with the flag but no target point, the values authored on the node stay in
// force.
void TeleportPlayerToPositionTaskNode::UpdatePostions() {
    if (!m_LoadPositionFromTargetTransform) return;
    if (const engine::Transform* point = m_TargetPoint.Get()) {
        m_TargetPositon = point->Position();
        m_TargetRotation = point->Rotation();
    }
}

std::shared_ptr<BaseTask> TeleportPlayerToPositionTaskNode::ToPo() {
    // Has to come before the copies below, or the record would get the position and rotation from
    // before the update.
    UpdatePostions();
    auto task = Make<TeleportPlayerToPositionTask>(*this);
    task->targetPosition = m_TargetPositon;
    task->targetRotarion = m_TargetRotation;
    return task;
}

}  // namespace game::missions
