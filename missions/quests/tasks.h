/*
 * Models the steps of a quest as a family of tasks that share BaseTask's texts, dialogs and links
 * to neighbouring steps. Init gives a task its owning quest, TaskStart opens the step and Finished
 * closes it; in between, progress arrives through the IEvent handlers a kind overrides or through
 * a subscription of its own. MoveQwestTo then hands the quest on to another task. Each kind also
 * reports its type name and passes its stored fields to a visitor, base class first, while
 * run-time fields stay out of that list and start from their initialisers.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "missions/quests/quest_event.h"
#include "missions/quests/quest_fields.h"

namespace game::player {
class HitEntity;
}

namespace game::items_shop {
class GameItem;
struct ComboInfo;
}  // namespace game::items_shop

namespace game::missions {

class Qwest;
class QuestForBuyItem;
class QwestPoint;
class QwestVehiclePoint;
class QwestDefensePoint;

// A step of a quest. Itself a concrete kind: it only plays its dialogs and never completes.
class BaseTask : public IEvent {
public:
    // Derived kinds declare a constant of the same name, which hides this one rather than
    // replacing it. StoredTypeName is what makes the choice virtual, so a new kind needs both;
    // without its own override it would report its parent's name.
    static constexpr const char* kTypeName = "Game.GlobalComponent.Qwest.BaseTask";

    // Virtual through IEvent, so deleting a task through a BaseTask pointer also destroys the
    // strings, references and subscriptions of the derived kind.
    ~BaseTask() override = default;

    // The full type name the quest text carries under "$type".
    virtual const char* StoredTypeName() const { return kTypeName; }
    // Every stored field, base fields first.
    virtual void VisitStoredFields(QwestFieldVisitor& f) {
        // The visitor is given the quoted name, not the C++ identifier. Renaming a member is
        // therefore harmless as long as the string stays, while editing the string changes the
        // stored key.
        f.Field("TaskText", TaskText);
        f.Field("NextTask", NextTask);
        f.Field("PrevTask", PrevTask);
        f.Field("AdditionalTimer", AdditionalTimer);
        f.Field("DialogData", DialogData);
        f.Field("EndDialogData", EndDialogData);
    }

    // The empty bodies let a kind override just the events it reacts to. An event sent to a task
    // without a matching override has no effect, so the sender need not know the task's kind.
    void NpcKilledEvent(engine::Vector3, city::Faction, player::HitEntity*, player::HitEntity*) override {}
    void PickedQwestItemEvent(engine::Vector3, QwestPickupType, BaseTask*) override {}
    void PointReachedEvent(engine::Vector3, BaseTask*) override {}
    void PointReachedByVehicleEvent(engine::Vector3, BaseTask*, vehicles::DrivableVehicle*) override {}
    void GetIntoVehicleEvent(vehicles::DrivableVehicle*) override {}
    void GetOutVehicleEvent(vehicles::DrivableVehicle*) override {}
    void PickUpCollectionEvent(const std::string&) override {}
    void GetLevelEvent(int32_t) override {}
    void GetShopEvent() override {}
    void VehicleDrawingEvent(vehicles::DrivableVehicle*) override {}
    void BuyItemEvent(items_shop::GameItem*) override {}
    void DefenseCompleteEvent(BaseTask*) override {}

    // Starts the start dialog (not while a massacre runs).
    virtual void TaskStart();
    // Fills in the back link that the stored fields do not carry. An override has to set
    // CurrentQwest itself or call this version, or the task stays without its quest.
    virtual void Init(Qwest* qwest) { CurrentQwest = qwest; }
    // Starts the end dialog and forgets the target.
    virtual void Finished();
    // Returns a copy, so a kind that shows progress can build its own text on each call and leave
    // the stored TaskText unchanged.
    virtual std::string TaskStatus() { return TaskText; }
    // Gives null when there is no target, for example before one is set or after Finished, so the
    // result needs a check before use.
    virtual engine::Transform* TaskTarget() { return Target.Get(); }

    std::string TaskText;
    // Links to tasks of the same quest; its TasksList owns them.
    BaseTask* NextTask = nullptr;
    // Like NextTask, a plain pointer that the destructor leaves alone. It is valid just as long as
    // the quest's list keeps that task.
    BaseTask* PrevTask = nullptr;
    float AdditionalTimer = 0;
    std::string DialogData;
    std::string EndDialogData;

    // Run time only.
    engine::Ref<engine::Transform> Target;
    // Null from construction until Init. A task rebuilt from its stored fields has to go through
    // Init before it can find its quest.
    Qwest* CurrentQwest = nullptr;

protected:
    // Moves the owning quest on to that task (null completes it).
    void MoveQwestTo(BaseTask* task);
};

// NpcKilledEvent is not overridden here, so that event does nothing to a massacre. Victims reach
// it through OnPlayerKill, which receives the victim alone because the killer is the player.
class MassacreTask : public BaseTask {
public:
    static constexpr const char* kTypeName = "Game.GlobalComponent.Qwest.MassacreTask";
    const char* StoredTypeName() const override { return kTypeName; }
    void VisitStoredFields(QwestFieldVisitor& f) override {
        BaseTask::VisitStoredFields(f);
        f.Field("WeaponItemID", WeaponItemID);
        f.Field("RequiredVictimsCount", RequiredVictimsCount);
        f.Field("MarksTypeNPC", MarksTypeNPC);
        f.Field("MarksCount", MarksCount);
    }

    // The start dialog is begun in BaseTask::TaskStart, which this override replaces. An override
    // has to call the base version for the dialog to play; the same goes for Finished, with its
    // end dialog and the clearing of the target.
    void TaskStart() override;
    void Finished() override;
    std::string TaskStatus() override;

    int32_t WeaponItemID = 0;
    // The initialiser stands in for a record that leaves the field out: such a massacre asks for
    // 50 victims.
    int32_t RequiredVictimsCount = 50;
    std::string MarksTypeNPC;
    int32_t MarksCount = 0;

    // Run time only.
    int32_t currVictimsCount = 0;
    // Starts at -1 and not 0, because 0 is the initial value of WeaponItemID and would not stand
    // out as unset.
    int32_t defaultWeaponID = -1;
    engine::Ref<engine::GameObject> searchGo;

protected:
    void OnPlayerKill(player::HitEntity* victim);

    bool questWeaponEquipped = false;
    // -1 cannot be a slot index, which keeps "no slot yet" apart from slot 0.
    int questWeaponSlot = -1;
    // Members are destroyed in reverse order, so being last means this goes before the counters
    // and flags that OnPlayerKill may touch. Keep it after them when adding fields.
    engine::Subscription killSubscription;
};

// A massacre whose weapon is the spontaneous reward weapon.
class MassacreTaskBuyItem : public MassacreTask {
public:
    static constexpr const char* kTypeName = "Game.GlobalComponent.Qwest.MassacreTaskBuyItem";
    const char* StoredTypeName() const override { return kTypeName; }
    // The start is all that differs. Stored fields, status text, finish and kill handling come
    // from MassacreTask, so a change there changes this kind too.
    void TaskStart() override;
};

// Reacts to two events, a killed NPC and a picked-up item. TargetFaction has the type of the
// faction the first event reports, and PickupType that of the pick-up the second reports, so each
// can be compared directly.
class CollectItemsTask : public BaseTask {
public:
    static constexpr const char* kTypeName = "Game.GlobalComponent.Qwest.CollectItemsTask";
    const char* StoredTypeName() const override { return kTypeName; }
    void VisitStoredFields(QwestFieldVisitor& f) override {
        BaseTask::VisitStoredFields(f);
        f.Field("InitialCountToCollect", InitialCountToCollect);
        f.Field("PickupType", PickupType);
        f.Field("TargetFaction", TargetFaction);
        f.Field("MarksCount", MarksCount);
        f.Field("MarksTypeNPC", MarksTypeNPC);
        f.Field("MarksTypePickUp", MarksTypePickUp);
    }

    void TaskStart() override;
    void Finished() override;
    std::string TaskStatus() override;
    void NpcKilledEvent(engine::Vector3 position, city::Faction npcFaction, player::HitEntity* victim,
                        player::HitEntity* killer) override;
    // The related task comes along with the type because two tasks may use the same pick-up type;
    // comparing the pointer tells whose item it was.
    void PickedQwestItemEvent(engine::Vector3 position, QwestPickupType pickupType, BaseTask* relatedTask) override;

    int32_t InitialCountToCollect = 0;
    QwestPickupType PickupType = QwestPickupType::Phone;
    city::Faction TargetFaction = city::Faction::NoneFaction;
    int32_t MarksCount = 0;
    std::string MarksTypeNPC;
    std::string MarksTypePickUp;

    // Run time only.
    int32_t itemsCollected = 0;
    engine::Ref<engine::GameObject> searchGo;
};

// Overrides no quest event. Combos come through OnCombo and its subscription, which sits last for
// the same reason as in MassacreTask.
class ComboTask : public BaseTask {
public:
    static constexpr const char* kTypeName = "Game.GlobalComponent.Qwest.ComboTask";
    const char* StoredTypeName() const override { return kTypeName; }
    void VisitStoredFields(QwestFieldVisitor& f) override {
        BaseTask::VisitStoredFields(f);
        f.Field("WeaponDependent", WeaponDependent);
        f.Field("RequiredWeapon", RequiredWeapon);
        f.Field("RequiredComboCount", RequiredComboCount);
    }

    void TaskStart() override;
    void Finished() override;
    std::string TaskStatus() override;

    bool WeaponDependent = true;
    items_shop::WeaponNameList RequiredWeapon = items_shop::WeaponNameList::Any;
    int32_t RequiredComboCount = 10;

    // Run time only.
    int32_t maxComboAchieved = 0;

protected:
    void OnCombo(const items_shop::ComboInfo& info);

    engine::Subscription comboSubscription;
};

// Has no event handler, so nothing the player does reaches it directly. Its work is done in Init
// and TaskStart, which makes it a junction between tasks rather than a goal.
class CounterTask : public BaseTask {
public:
    static constexpr const char* kTypeName = "Game.GlobalComponent.Qwest.CounterTask";
    const char* StoredTypeName() const override { return kTypeName; }
    void VisitStoredFields(QwestFieldVisitor& f) override {
        BaseTask::VisitStoredFields(f);
        f.Field("TaskChecksCount", TaskChecksCount);
        f.Field("ReturnTask", ReturnTask);
    }

    void Init(Qwest* qwest) override;
    void TaskStart() override;

    int32_t TaskChecksCount = 0;
    // A further link beside NextTask and PrevTask, which lets the quest go to a task other than
    // its neighbours. It is not owned here and is null unless the record sets it.
    BaseTask* ReturnTask = nullptr;

    // Run time only.
    int32_t checkedCount = 0;
};

class DefenseTask : public BaseTask {
public:
    static constexpr const char* kTypeName = "Game.GlobalComponent.Qwest.DefenseTask";
    const char* StoredTypeName() const override { return kTypeName; }
    void VisitStoredFields(QwestFieldVisitor& f) override {
        BaseTask::VisitStoredFields(f);
        f.Field("RequiredWaves", RequiredWaves);
        f.Field("HasBossWave", HasBossWave);
    }

    void TaskStart() override;
    void Finished() override;
    // The event names the task whose defence ended, so a task can compare the pointer with itself
    // and ignore another's.
    void DefenseCompleteEvent(BaseTask* task) override;

    int32_t RequiredWaves = 0;
    bool HasBossWave = false;

    // Run time only.
    QwestDefensePoint* point = nullptr;
};

// Listens both for the arrival by vehicle and for leaving a vehicle, since getting out on the way
// matters to a drive.
class DriveToPointTask : public BaseTask {
public:
    static constexpr const char* kTypeName = "Game.GlobalComponent.Qwest.DriveToPointTask";
    const char* StoredTypeName() const override { return kTypeName; }
    void VisitStoredFields(QwestFieldVisitor& f) override {
        BaseTask::VisitStoredFields(f);
        f.Field("PointPosition", PointPosition);
        f.Field("SpecificVehicleName", SpecificVehicleName);
        f.Field("PointRadius", PointRadius);
        f.Field("VehicleType", VehicleType);
    }

    void TaskStart() override;
    void Finished() override;
    void PointReachedByVehicleEvent(engine::Vector3 position, BaseTask* task,
                                    vehicles::DrivableVehicle* vehicle) override;
    void GetOutVehicleEvent(vehicles::DrivableVehicle* vehicle) override;

    engine::Vector3 PointPosition{0, 0, 0};
    vehicles::VehicleList SpecificVehicleName = vehicles::VehicleList::None;
    float PointRadius = 0;
    vehicles::VehicleType VehicleType = vehicles::VehicleType::Car;

    // Run time only.
    QwestVehiclePoint* point = nullptr;
};

// A drive to the point in the spontaneous reward car.
class DriveToPointBuyCarTask : public DriveToPointTask {
public:
    static constexpr const char* kTypeName = "Game.GlobalComponent.Qwest.DriveToPointBuyCarTask";
    const char* StoredTypeName() const override { return kTypeName; }
    // Replaces just the start; the fields, both event handlers and the finish are those of
    // DriveToPointTask.
    void TaskStart() override;

    // Run time only.
    QuestForBuyItem* CurrentQwestBuy = nullptr;
};

// Handles the same two events as DriveToPointTask but derives from BaseTask, so a change made in
// one does not reach the other.
class LeaveACarAtPointTask : public BaseTask {
public:
    static constexpr const char* kTypeName = "Game.GlobalComponent.Qwest.LeaveACarAtPointTask";
    const char* StoredTypeName() const override { return kTypeName; }
    void VisitStoredFields(QwestFieldVisitor& f) override {
        BaseTask::VisitStoredFields(f);
        f.Field("PointPosition", PointPosition);
        f.Field("SpecificVehicleName", SpecificVehicleName);
        f.Field("VehicleType", VehicleType);
        f.Field("Range", Range);
        f.Field("PointRadius", PointRadius);
        f.Field("AtPointDialog", AtPointDialog);
    }

    engine::Vector3 PointPosition{0, 0, 0};
    vehicles::VehicleList SpecificVehicleName = vehicles::VehicleList::None;
    vehicles::VehicleType VehicleType = vehicles::VehicleType::Car;
    void TaskStart() override;
    void Finished() override;
    void PointReachedByVehicleEvent(engine::Vector3 position, BaseTask* task,
                                    vehicles::DrivableVehicle* vehicle) override;
    void GetOutVehicleEvent(vehicles::DrivableVehicle* vehicle) override;

    // Stored apart from PointRadius, and both are 0 unless the record gives them; setting one does
    // not affect the other.
    float Range = 0;
    float PointRadius = 0;
    std::string AtPointDialog;

    // Run time only.
    QwestVehiclePoint* point = nullptr;
};

// Answers PointReachedEvent, while the vehicle version of that event keeps its empty body. It is
// also the base of two buy-quest tasks, which inherit its fields and Finished.
class ReachPointTask : public BaseTask {
public:
    static constexpr const char* kTypeName = "Game.GlobalComponent.Qwest.ReachPointTask";
    const char* StoredTypeName() const override { return kTypeName; }
    void VisitStoredFields(QwestFieldVisitor& f) override {
        BaseTask::VisitStoredFields(f);
        f.Field("PointPosition", PointPosition);
        f.Field("AdditionalPointRadius", AdditionalPointRadius);
    }

    void TaskStart() override;
    void Finished() override;
    void PointReachedEvent(engine::Vector3 position, BaseTask* task) override;

    engine::Vector3 PointPosition{0, 0, 0};
    float AdditionalPointRadius = 0;

    // Run time only.
    QwestPoint* point = nullptr;
};

// Init is not overridden, so it fills CurrentQwest and leaves CurrentQwestBuy null. That second
// pointer has to be set separately before use.
class ReachPointTaskBuyTask : public ReachPointTask {
public:
    static constexpr const char* kTypeName = "Game.GlobalComponent.Qwest.ReachPointTaskBuyTask";
    const char* StoredTypeName() const override { return kTypeName; }
    void TaskStart() override;

    // Run time only.
    QuestForBuyItem* CurrentQwestBuy = nullptr;
};

// Unlike ReachPointTaskBuyTask it replaces the arrival handler as well as the start.
// CurrentQwestBuy is declared anew in each buy task, so the copies are unrelated members.
class FinishDrivingBuyTask : public ReachPointTask {
public:
    static constexpr const char* kTypeName = "Game.GlobalComponent.Qwest.FinishDrivingBuyTask";
    const char* StoredTypeName() const override { return kTypeName; }
    void TaskStart() override;
    void PointReachedEvent(engine::Vector3 position, BaseTask* task) override;

    // Run time only.
    QuestForBuyItem* CurrentQwestBuy = nullptr;
};

// Waits for the player to get into a vehicle. What is wanted is fixed in the record, by a specific
// name and a type.
class StealAVehicleTask : public BaseTask {
public:
    static constexpr const char* kTypeName = "Game.GlobalComponent.Qwest.StealAVehicleTask";
    const char* StoredTypeName() const override { return kTypeName; }
    void VisitStoredFields(QwestFieldVisitor& f) override {
        BaseTask::VisitStoredFields(f);
        f.Field("SpecificVehicleName", SpecificVehicleName);
        f.Field("VehicleType", VehicleType);
        f.Field("countVisualMarks", countVisualMarks);
        f.Field("markVisualType", markVisualType);
    }

    void TaskStart() override;
    void Finished() override;
    void GetIntoVehicleEvent(vehicles::DrivableVehicle* vehicle) override;

    vehicles::VehicleList SpecificVehicleName = vehicles::VehicleList::None;
    vehicles::VehicleType VehicleType = vehicles::VehicleType::Car;
    int32_t countVisualMarks = 0;
    std::string markVisualType;

    // Run time only.
    engine::Ref<engine::GameObject> searchGo;
};

// The spelling is part of the stored type name. The class can be renamed freely, but the string
// has to keep matching the quest text.
class CheckAVehicleTast : public BaseTask {
public:
    static constexpr const char* kTypeName = "Game.GlobalComponent.Qwest.CheckAVehicleTast";
    const char* StoredTypeName() const override { return kTypeName; }
    void VisitStoredFields(QwestFieldVisitor& f) override {
        BaseTask::VisitStoredFields(f);
        f.Field("countVisualMarks", countVisualMarks);
        f.Field("markVisualType", markVisualType);
        f.Field("carSpawnPoint", carSpawnPoint);
    }

    void TaskStart() override;
    void Finished() override;
    void GetIntoVehicleEvent(vehicles::DrivableVehicle* vehicle) override;

    int32_t countVisualMarks = 0;
    std::string markVisualType;
    engine::Vector3 carSpawnPoint{0, 0, 0};

    // Run time only.
    std::string questVehicleFromTaskname;
    std::string neededVehicleName;
    engine::Ref<engine::GameObject> searchGo;
};

class BuyGameItemTask : public BaseTask {
public:
    static constexpr const char* kTypeName = "Game.GlobalComponent.Qwest.BuyGameItemTask";
    const char* StoredTypeName() const override { return kTypeName; }
    void VisitStoredFields(QwestFieldVisitor& f) override {
        BaseTask::VisitStoredFields(f);
        f.Field("ItemID", ItemID);
        f.Field("AddMoneyBeforeStartTask", AddMoneyBeforeStartTask);
        f.Field("InGems", InGems);
    }

    void TaskStart() override;
    void Finished() override;
    void BuyItemEvent(items_shop::GameItem* item) override;

    int32_t ItemID = 0;
    // Works with startMoneyGiven, which is not stored: the flag lasts as long as this object, and
    // a task built anew starts with it false.
    int32_t AddMoneyBeforeStartTask = 0;
    bool InGems = false;

    // Run time only.
    items_shop::GameItem* targetItem = nullptr;
    // The start money was paid for this quest (kept across fails while the city lives).
    bool startMoneyGiven = false;

protected:
    void HighlightsOff();
};

// Overrides no event and not Finished, so everything specific to it happens at the start.
class TeleportPlayerToPositionTask : public BaseTask {
public:
    static constexpr const char* kTypeName = "Game.GlobalComponent.Qwest.TeleportPlayerToPositionTask";
    const char* StoredTypeName() const override { return kTypeName; }
    void VisitStoredFields(QwestFieldVisitor& f) override {
        BaseTask::VisitStoredFields(f);
        f.Field("targetPosition", targetPosition);
        // This spelling is the key the visitor receives, so it has to stay as it is for existing
        // quest text.
        f.Field("targetRotarion", targetRotarion);
    }

    void TaskStart() override;

    engine::Vector3 targetPosition{0, 0, 0};
    // A new record's quaternion is all zeros; the stored text always gives one.
    engine::Quaternion targetRotarion{0, 0, 0, 0};
};

}  // namespace game::missions
