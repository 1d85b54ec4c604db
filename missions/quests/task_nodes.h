#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "missions/quests/tasks.h"

namespace game::missions {

// The authoring node of a task: a component under its quest node whose ToPo makes the record.
class TaskNode : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The task of this node's kind with the node's fields.
    virtual std::shared_ptr<BaseTask> ToPo();
    // Sets the task's links to the tasks of the linked nodes; false (logged) for a link to a node
    // of another quest.
    virtual bool ProceedTaskLinks(BaseTask& task, const std::vector<std::shared_ptr<BaseTask>>& tasks,
                                  const std::vector<TaskNode*>& nodes);
    // Copies the fields every task has.
    void ToPoBase(BaseTask& task) const;
    // Into task: none for no node, else the task of the node among the quest's nodes; false
    // (logged) when the node is not one of them.
    bool GetBaseTask(const TaskNode* node, const std::vector<std::shared_ptr<BaseTask>>& tasks,
                     const std::vector<TaskNode*>& nodes, BaseTask*& task) const;

    std::string TaskText;
    engine::Ref<TaskNode> PrevTask;
    engine::Ref<TaskNode> NextTask;
    float AdditionalTimer = 0;
    std::string DialogData;
    std::string EndDialogData;
    bool IsDebug = false;

protected:
    // The world position of the transform, or of this node without one.
    engine::Vector3 PositionOf(const engine::Ref<engine::Transform>& point) const;
};

class MassacreTaskNode : public TaskNode {
public:
    using TaskNode::TaskNode;
    std::shared_ptr<BaseTask> ToPo() override;

    int32_t WeaponItemID = 0;
    int32_t RequiredVictimsCount = 50;
    int32_t MarksCount = 5;
    std::string MarksTypeNPC = "Kill";
};

class MassacareBuyItemNode : public TaskNode {
public:
    using TaskNode::TaskNode;
    std::shared_ptr<BaseTask> ToPo() override;

    int32_t RequiredVictimsCount = 50;
    int32_t MarksCount = 5;
    std::string MarksTypeNPC = "Kill";
};

class CollectItemTaskNode : public TaskNode {
public:
    using TaskNode::TaskNode;
    std::shared_ptr<BaseTask> ToPo() override;

    int32_t ItemCount = 0;
    missions::QwestPickupType QwestPickupType = missions::QwestPickupType::Phone;
    city::Faction TagetFaction = city::Faction::NoneFaction;
    int32_t MarksCount = 2;
    std::string MarksTypeNPC = "Kill";
    std::string MarksTypePickUp = "Pickup";
};

class ComboTaskNode : public TaskNode {
public:
    using TaskNode::TaskNode;
    std::shared_ptr<BaseTask> ToPo() override;

    bool WeaponDependent = true;
    items_shop::WeaponNameList RequiredWeapon = items_shop::WeaponNameList::Any;
    int32_t RequiredComboCount = 10;
};

class CounterTaskNode : public TaskNode {
public:
    using TaskNode::TaskNode;
    std::shared_ptr<BaseTask> ToPo() override;
    // The return link too.
    bool ProceedTaskLinks(BaseTask& task, const std::vector<std::shared_ptr<BaseTask>>& tasks,
                          const std::vector<TaskNode*>& nodes) override;

    int32_t Counts = 0;
    engine::Ref<TaskNode> ReturnTask;
};

class DefensePointTaskNode : public TaskNode {
public:
    using TaskNode::TaskNode;
    std::shared_ptr<BaseTask> ToPo() override;

    int32_t RequiredWaves = 0;
    bool HasBossWave = false;
};

class DriveToPointTaskNode : public TaskNode {
public:
    using TaskNode::TaskNode;
    std::shared_ptr<BaseTask> ToPo() override;

    engine::Ref<engine::Transform> PointPosition;
    vehicles::VehicleList VehicleName = vehicles::VehicleList::None;
    float PointRadius = 2;
    vehicles::VehicleType VehicleType = vehicles::VehicleType::Any;

protected:
    void Fill(DriveToPointTask& task) const;
};

class DriveToPointTaskNodeBuyItem : public DriveToPointTaskNode {
public:
    using DriveToPointTaskNode::DriveToPointTaskNode;
    std::shared_ptr<BaseTask> ToPo() override;
};

class LeaveACarAtPointTaskNode : public DriveToPointTaskNode {
public:
    using DriveToPointTaskNode::DriveToPointTaskNode;
    std::shared_ptr<BaseTask> ToPo() override;

    float LeaveRange = 10;
    std::string AtPointDialog;
};

class ReachPointTaskNode : public TaskNode {
public:
    using TaskNode::TaskNode;
    std::shared_ptr<BaseTask> ToPo() override;

    engine::Ref<engine::Transform> PointPosition;
    float AdditionalPointRadius = 0;

protected:
    void Fill(ReachPointTask& task) const;
};

class ReachPointTaskNodeBuyItem : public ReachPointTaskNode {
public:
    using ReachPointTaskNode::ReachPointTaskNode;
    std::shared_ptr<BaseTask> ToPo() override;
};

class FinishDrivingAndBuyingQuestNode : public ReachPointTaskNode {
public:
    using ReachPointTaskNode::ReachPointTaskNode;
    std::shared_ptr<BaseTask> ToPo() override;
};

class StealAVehicleTaskNode : public TaskNode {
public:
    using TaskNode::TaskNode;
    std::shared_ptr<BaseTask> ToPo() override;

    vehicles::VehicleList VehicleName = vehicles::VehicleList::None;
    vehicles::VehicleType VehicleType = vehicles::VehicleType::Any;
    int32_t MarksCount = 0;
    std::string MarksType;
};

class UseAVehicleTaskNode : public TaskNode {
public:
    using TaskNode::TaskNode;
    std::shared_ptr<BaseTask> ToPo() override;

    int32_t MarksCount = 0;
    std::string MarksType;
    engine::Ref<engine::Transform> carSpawnPointPosition;
};

class BuyGameItemTaskNode : public TaskNode {
public:
    using TaskNode::TaskNode;
    std::shared_ptr<BaseTask> ToPo() override;

    int32_t ItemID = 0;
    int32_t AddMoneyBeforeStartTask = 0;
    bool InGems = false;
};

class TeleportPlayerToPositionTaskNode : public TaskNode {
public:
    using TaskNode::TaskNode;
    std::shared_ptr<BaseTask> ToPo() override;
    // Takes position and rotation from the target point when asked to.
    void UpdatePostions();

    engine::Vector3 m_TargetPositon{0, 0, 0};
    engine::Quaternion m_TargetRotation{1, 0, 0, 0};
    bool m_LoadPositionFromTargetTransform = false;
    engine::Ref<engine::Transform> m_TargetPoint;
};

}  // namespace game::missions
