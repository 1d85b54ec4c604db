#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/scenes/prefabs.h"
#include "missions/quests/quest_event.h"
#include "missions/quests/qwest_text.h"
#include "vocabulary/city/faction.h"

namespace game::player {
class HitEntity;
}

namespace game::vehicles {
class DrivableVehicle;
}

namespace game::interface {
class MarkForMiniMap;
}

namespace game::missions {

class MissionManager;
class Qwest;
class QwestStart;

// The quest run time: reads the quest text, puts the quests that may start into the world as
// start points and map marks, starts, advances, completes and fails them, and hands world
// events to the current task of every running quest.
class GameEventManager : public engine::Behaviour {
public:
    // The event sink the world raises quest events on: every active quest's current task hears
    // them (only the timed quest while one runs).
    class GameEvent : public IEvent {
    public:
        explicit GameEvent(GameEventManager& manager) : manager(manager) {}

        void NpcKilledEvent(engine::Vector3 position, city::Faction npcFaction, player::HitEntity* victim,
                            player::HitEntity* killer) override;
        void PickedQwestItemEvent(engine::Vector3 position, QwestPickupType pickupType, BaseTask* relatedTask) override;
        void PointReachedEvent(engine::Vector3 position, BaseTask* task) override;
        void PointReachedByVehicleEvent(engine::Vector3 position, BaseTask* task,
                                        vehicles::DrivableVehicle* vehicle) override;
        void GetIntoVehicleEvent(vehicles::DrivableVehicle* vehicle) override;
        void GetOutVehicleEvent(vehicles::DrivableVehicle* vehicle) override;
        void PickUpCollectionEvent(const std::string&) override {}
        void GetLevelEvent(int32_t) override {}
        void GetShopEvent() override { GetShop.Invoke(); }
        void VehicleDrawingEvent(vehicles::DrivableVehicle*) override {}
        void BuyItemEvent(items_shop::GameItem* item) override;
        void DefenseCompleteEvent(BaseTask* task) override;

        // Also told of kills, vehicle changes and offer purchases, for listeners outside the quests.
        engine::Event<engine::Vector3, city::Faction, player::HitEntity*, player::HitEntity*> NpcKilled;
        engine::Event<vehicles::DrivableVehicle*> GetIntoVehicle;
        engine::Event<vehicles::DrivableVehicle*> GetOutVehicle;
        // A quest offer was bought: the shop, then the bought item.
        engine::Event<> GetShop;
        engine::Event<items_shop::GameItem*> BuyItem;

    private:
        // Calls handle on the current task of each quest active when the event came.
        template <class F>
        void Dispatch(F handle);

        GameEventManager& manager;
    };

    explicit GameEventManager(engine::GameObject& owner) : Behaviour(owner), Event(*this) {}

    // The live manager, or null.
    static GameEventManager* Instance() { return engine::Instance<GameEventManager>::Get(); }
    static GameEventManager* InstanceOrNull() { return engine::Instance<GameEventManager>::Get(); }
    static bool InstanceExists() { return engine::Instance<GameEventManager>::Exists(); }

    // Starts a quest waiting in the world; refused while a timed quest runs or when the quest
    // is not waiting.
    void StartQwest(Qwest* qwest);
    // The quest's last task is done: records it, unlocks its children (or puts a repeatable
    // one back).
    void QwestResolved(Qwest* qwest);
    // Failure or cancellation: the quest goes back to its start point.
    void QwestFailed(Qwest* qwest);
    // Makes the quest wait at its start point with its map mark.
    void PlaceQuestOnMap(Qwest* qwest);
    void GenerateQwestStartPoint(Qwest* qwest);
    void ToggleQwestMark(Qwest* qwest, bool show);
    // Points the static screen mark at the marked quest's target.
    void RefreshQwestArrow();

    bool TaskSelectionAvailable() const { return !MassacreTaskActive; }
    bool TimeQwestActive() const { return CurrentTimeQwest != nullptr; }

    GameEvent Event;
    // The quest text (scene data).
    std::string SerializedQwests;
    engine::Ref<interface::MarkForMiniMap> MMMark;
    engine::Ref<engine::Transform> MapMarksListTransform;
    // One template per quest item kind.
    std::vector<engine::Prefab> questPickUps;
    engine::Prefab QwestStartPrefab;
    engine::Prefab QwestPointPrefab;
    engine::Prefab QwestVehiclePointPrefab;
    engine::Prefab qwestDefensePointPrefab;
    Qwest* MarkedQwest = nullptr;
    Qwest* CurrentTimeQwest = nullptr;
    bool MassacreTaskActive = false;
    engine::Ref<missions::MissionManager> MissionManager;
    std::vector<Qwest*> ActiveQwests;
    std::vector<Qwest*> availableQwests;
    // Every quest of the text, in text order; owns them.
    QwestList allQwests;
    std::vector<Qwest*> nextQuests;

protected:
    void Awake() override;
    void Update() override;

private:
    void MarkFirstActiveQwest();
    void StopTimeQwest();
    // The start point still standing with the quest (the one it is being started from).
    QwestStart* StandingStartPoint(const Qwest& qwest) const;

    // The quest whose start is running, while its first task starts.
    Qwest* starting = nullptr;
};

}  // namespace game::missions
