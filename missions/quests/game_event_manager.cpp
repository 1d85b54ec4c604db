/*
 * Carries quests from loading to completion. A quest waits in availableQwests with a start point
 * and map mark, StartQwest moves it to ActiveQwests, and QwestResolved or QwestFailed takes it out
 * and puts its successors, or the quest itself, on the map. Game events reach the current tasks of
 * active quests through Dispatch, and a task may resolve or fail quests during that call, so the
 * lists can change under a running loop. MarkedQwest feeds the arrow and the minimap mark, while
 * CurrentTimeQwest keeps events from the other quests.
 */
#include "missions/quests/game_event_manager.h"

#include <algorithm>
#include <utility>

#include "core/audio/background_music.h"
#include "core/audio/point_sound_manager.h"
#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "interface/log/in_game_log_manager.h"
#include "interface/marks/ui_mark_manager.h"
#include "interface/minimap/mark_for_mini_map.h"
#include "missions/quests/qwest.h"
#include "missions/quests/qwest_profile.h"
#include "missions/quests/qwest_run.h"
#include "missions/quests/qwest_start.h"
#include "services/analytics/fir_helper.h"

namespace game::missions {

namespace {
bool Contains(const std::vector<Qwest*>& list, const Qwest* qwest) {
    return std::find(list.begin(), list.end(), qwest) != list.end();
}
// Keeps the order of the rest, which MarkFirstActiveQwest relies on; a quest not in the list
// changes nothing.
void Remove(std::vector<Qwest*>& list, const Qwest* qwest) {
    list.erase(std::remove(list.begin(), list.end(), qwest), list.end());
}
}  // namespace

// ---- Loading ----

void GameEventManager::Awake() {
    engine::Instance<GameEventManager>::ClaimFirst(*this);
    // All icons are hidden before any quest is placed, because placing a quest shows its own mark
    // again.
    if (engine::Transform* marks = MapMarksListTransform.Get()) {
        for (interface::MarkForMiniMap* mark :
             marks->GetGameObject().GetComponentsInChildren<interface::MarkForMiniMap>()) {
            mark->HideIcon();
        }
    }
    if (SerializedQwests.empty()) {
        engine::Log::Warning("GameEventManager: no quest text; no quests in this city");
    } else {
        allQwests = QwestText::Load(SerializedQwests);
    }
    const std::map<std::string, bool> completed = QwestProfile::QwestStatus();
    // Only the presence of a name counts as completed, not the stored bool. If A is completed and
    // its child B is not, B is placed; B's own child waits until QwestResolved places it.
    for (const auto& qwest : allQwests) {
        if (completed.count(qwest->Name) > 0) continue;
        if (qwest->ParentQwest == nullptr || completed.count(qwest->ParentQwest->Name) > 0)
            PlaceQuestOnMap(qwest.get());
    }
    CurrentTimeQwest = nullptr;
}

// ---- Placing ----

void GameEventManager::PlaceQuestOnMap(Qwest* qwest) {
    // The quest joins the waiting list even if no start point or mark can be made for it. There is
    // no duplicate check, so callers pass quests that are not waiting already.
    availableQwests.push_back(qwest);
    GenerateQwestStartPoint(qwest);
    ToggleQwestMark(qwest, true);
}

void GameEventManager::GenerateQwestStartPoint(Qwest* qwest) {
    // A quest done inside its own start keeps the point it was started from: the hero stands in
    // it, and starts the quest again by walking in anew (a new point around him would start it
    // at once, over and over).
    if (qwest == starting) {
        if (StandingStartPoint(*qwest) != nullptr) return;
    }
    core::PoolManager* pools = core::PoolManager::Instance();
    if (pools == nullptr || !QwestStartPrefab.IsSet()) {
        engine::Log::Warning("GameEventManager: no pool or start point template; '" + qwest->Name +
                             "' has no start point");
        return;
    }
    QwestStart* start = pools->GetFromPool<QwestStart>(QwestStartPrefab);
    if (start == nullptr) {
        engine::Log::Warning("GameEventManager: the start point template has no QwestStart");
        return;
    }
    engine::Ref<QwestStart> point(start);
    // Clears the quest before the point goes back to the pool, so a returned point no longer
    // matches in StandingStartPoint. The hook holds a Ref and checks it, since it runs at some
    // later time.
    pools->AddBeforeReturnEvent(start, core::PoolEvent([point](engine::GameObject&) {
                                    if (QwestStart* p = point.Get()) p->Qwest = nullptr;
                                }));
    start->Qwest = qwest;
    engine::Transform& transform = start->GetTransform();
    // StandingStartPoint searches the manager's children, so a point parented elsewhere would not
    // be found.
    transform.SetParent(&GetTransform());
    transform.SetPosition(qwest->StartPosition);
    // The radius is added to a base scale of 1: an additional radius of 0 gives 1, and 4 gives 5.
    const float scale = qwest->AdditionalStartPointRadius + 1;
    transform.SetLocalScale(engine::Vector3(scale, scale, scale));
}

QwestStart* GameEventManager::StandingStartPoint(const Qwest& qwest) const {
    const engine::Transform& points = GetTransform();
    for (int i = 0; i < points.ChildCount(); ++i) {
        engine::GameObject& child = points.GetChild(i)->GetGameObject();
        auto* point = child.GetComponent<QwestStart>();
        // The point must be active and still carry this very quest; inactive children are passed
        // over.
        if (point != nullptr && point->Qwest == &qwest && child.ActiveSelf()) return point;
    }
    return nullptr;
}

void GameEventManager::ToggleQwestMark(Qwest* qwest, bool show) {
    // -1 stands for a quest without a map mark, so it passes without a warning.
    if (qwest->MMMarkId == -1) return;
    if (qwest->MarkForMiniMap == nullptr) {
        engine::Transform* marks = MapMarksListTransform.Get();
        // MMMarkId is a child index under the marks list: with 12 children, 0 to 11 are valid. The
        // mark found is kept on the quest, so the lookup succeeds only once per quest.
        if (marks == nullptr || qwest->MMMarkId < 0 || qwest->MMMarkId >= marks->ChildCount()) {
            engine::Log::Warning("GameEventManager: no map mark " + std::to_string(qwest->MMMarkId) + " for '" +
                                 qwest->Name + "'");
            return;
        }
        qwest->MarkForMiniMap =
            marks->GetChild(qwest->MMMarkId)->GetGameObject().GetComponent<interface::MarkForMiniMap>();
        if (qwest->MarkForMiniMap == nullptr) return;
    }
    interface::MarkForMiniMap* mark = qwest->MarkForMiniMap;
    if (show) {
        mark->GetTransform().SetPosition(qwest->StartPosition);
        mark->GetGameObject().SetActive(true);
        mark->ShowIcon();
    } else {
        mark->HideIcon();
        mark->GetGameObject().SetActive(false);
    }
}

// ---- Start, completion, failure ----

void GameEventManager::StartQwest(Qwest* qwest) {
    // A quest must be waiting to start, so a second trigger for one already started is ignored.
    if (qwest == nullptr || TimeQwestActive() || !Contains(availableQwests, qwest)) return;
    // Off the waiting list before the tasks start: a repeatable quest its first task completes
    // at once is put back in the world inside Init, and that placement must stand.
    Remove(availableQwests, qwest);
    ToggleQwestMark(qwest, false);
    ActiveQwests.push_back(qwest);
    // starting tells GenerateQwestStartPoint which quest is inside InitQwest. The outer value is
    // put back afterwards, so a start nested in another quest's start does not erase it.
    Qwest* outer = std::exchange(starting, qwest);
    InitQwest(*qwest);
    starting = outer;
    // A quest whose first task completes it at once is already resolved here: it must not stay
    // marked, nor hold the countdown's place that no countdown would ever free.
    const bool stillActive = Contains(ActiveQwests, qwest);
    if (stillActive) MarkedQwest = qwest;
    RefreshQwestArrow();
    if (stillActive && qwest->IsTimeQwest()) {
        CurrentTimeQwest = qwest;
        MarkedQwest = qwest;
        if (core::BackgroundMusic* music = core::BackgroundMusic::Instance()) music->PlayTimeQuestClip();
    }
    // Logged even when the first task has already completed the quest.
    services::FIRhelper::logEvent("mission_" + qwest->Name + "_start");
    RequestQwestInterstitial();
}

void GameEventManager::QwestResolved(Qwest* qwest) {
    // Resolved even while another quest's countdown runs: the countdown only keeps events
    // from the other quests, so a quest it completes anyway must not hang without work.
    if (qwest == nullptr || !Contains(ActiveQwests, qwest)) return;
    // Ends the countdown before successors are placed, and only if it belongs to this quest;
    // another quest's countdown runs on.
    if (qwest == CurrentTimeQwest) StopTimeQwest();
    nextQuests.clear();
    Remove(ActiveQwests, qwest);
    // A repeatable quest is its own successor: it is not written to the profile and its QwestTree
    // is not placed.
    if (qwest->RepeatableQuest) {
        nextQuests.push_back(qwest);
    } else {
        std::map<std::string, bool> completed = QwestProfile::QwestStatus();
        if (completed.count(qwest->Name) == 0) {
            completed[qwest->Name] = true;
            QwestProfile::SetQwestStatus(completed);
        }
        nextQuests = qwest->QwestTree;
    }
    // nextQuests is a member that a nested QwestResolved would clear, so the loop walks a local
    // copy.
    const std::vector<Qwest*> toPlace = nextQuests;
    for (Qwest* next : toPlace) PlaceQuestOnMap(next);
    // When another quest is marked, mark and arrow stay where they are. With A, B and C active and
    // A marked, resolving A moves the mark to B.
    if (qwest == MarkedQwest) {
        MarkFirstActiveQwest();
        RefreshQwestArrow();
    }
}

void GameEventManager::QwestFailed(Qwest* qwest) {
    if (qwest == nullptr || !Contains(ActiveQwests, qwest)) return;
    if (BaseTask* task = qwest->currentTask) {
        // Cleared first, so the quest no longer points at the task while Finished runs.
        qwest->currentTask = nullptr;
        task->Finished();
    }
    Remove(ActiveQwests, qwest);
    if (qwest == MarkedQwest) {
        MarkFirstActiveQwest();
        RefreshQwestArrow();
    }
    // Failure leaves the profile untouched and offers the same quest again, with its start point
    // and map mark.
    PlaceQuestOnMap(qwest);
    if (interface::InGameLogManager* log = interface::InGameLogManager::InstanceOrNull()) {
        log->RegisterNewMessage(interface::MessageType::QuestFailed, qwest->QwestTitle);
    }
    if (core::PointSoundManager* sounds = core::PointSoundManager::Instance()) {
        sounds->PlaySoundAtPoint(engine::Vector3(0, 0, 0), "QwestFailed");
    }
    if (qwest == CurrentTimeQwest) StopTimeQwest();
}

void GameEventManager::MarkFirstActiveQwest() {
    // StartQwest appends at the back, so the front is the quest that has been active longest. With
    // none left the mark becomes null, which hides the arrow on the next refresh.
    MarkedQwest = ActiveQwests.empty() ? nullptr : ActiveQwests.front();
}

void GameEventManager::StopTimeQwest() {
    CurrentTimeQwest = nullptr;
    if (core::BackgroundMusic* music = core::BackgroundMusic::Instance()) music->StopTimeQuestClip();
}

// ---- Marks ----

void GameEventManager::RefreshQwestArrow() {
    interface::UIMarkManager* marks = interface::UIMarkManager::Instance();
    if (marks == nullptr) return;
    engine::Transform* target = MarkedQwest != nullptr ? GetQwestTarget(*MarkedQwest) : nullptr;
    const bool arrow = QwestProfile::QwestArrow();
    // The arrow needs both a target and the profile's arrow setting; a marked quest without a
    // target hides it as well.
    if (target != nullptr && arrow) {
        marks->TargetStaticMark.target = target;
        marks->ActivateStaticMark(true);
    } else {
        marks->ActivateStaticMark(false);
    }
}

void GameEventManager::Update() {
    interface::MarkForMiniMap* mark = MMMark.Get();
    if (mark == nullptr) return;
    // Switches the mark back on if something else has turned it off. Without a target only the
    // icon is hidden, and the object stays active.
    if (!mark->GetGameObject().ActiveSelf()) mark->GetGameObject().SetActive(true);
    if (!mark->Enabled()) mark->SetEnabled(true);
    engine::Transform* target = MarkedQwest != nullptr ? GetQwestTarget(*MarkedQwest) : nullptr;
    if (target != nullptr) {
        // The position is copied on each update, so the mark follows a moving target. The
        // profile's arrow setting plays no part here.
        mark->GetTransform().SetPosition(target->Position());
        mark->ShowIcon();
    } else {
        mark->HideIcon();
    }
}

// ---- Event dispatch ----

template <class F>
void GameEventManager::GameEvent::Dispatch(F handle) {
    // Handlers can start, resolve or fail quests, so the walk uses a copy. A quest started during
    // the walk is not in it and does not hear this event.
    const std::vector<Qwest*> walk = manager.ActiveQwests;
    for (Qwest* qwest : walk) {
        // A quest that completed or failed earlier in this walk has no task to hear it.
        if (!Contains(manager.ActiveQwests, qwest)) continue;
        // Tested anew for each quest, so a countdown that starts or ends during the walk counts
        // for the quests still to come.
        if (manager.CurrentTimeQwest != nullptr && manager.CurrentTimeQwest != qwest) continue;
        if (qwest->currentTask != nullptr) handle(*qwest->currentTask);
    }
}

void GameEventManager::GameEvent::NpcKilledEvent(engine::Vector3 position, city::Faction npcFaction,
                                                 player::HitEntity* victim, player::HitEntity* killer) {
    // Outside listeners are told first and regardless of a countdown; only the tasks are filtered
    // by Dispatch. The vehicle and purchase events keep the same order.
    NpcKilled.Invoke(position, npcFaction, victim, killer);
    Dispatch([&](BaseTask& task) { task.NpcKilledEvent(position, npcFaction, victim, killer); });
}

void GameEventManager::GameEvent::PickedQwestItemEvent(engine::Vector3 position, QwestPickupType pickupType,
                                                       BaseTask* relatedTask) {
    // Has no outside listeners: only quest tasks hear it, as with the point and defense events.
    Dispatch([&](BaseTask& task) { task.PickedQwestItemEvent(position, pickupType, relatedTask); });
}

void GameEventManager::GameEvent::PointReachedEvent(engine::Vector3 position, BaseTask* reached) {
    Dispatch([&](BaseTask& task) { task.PointReachedEvent(position, reached); });
}

void GameEventManager::GameEvent::PointReachedByVehicleEvent(engine::Vector3 position, BaseTask* reached,
                                                             vehicles::DrivableVehicle* vehicle) {
    Dispatch([&](BaseTask& task) { task.PointReachedByVehicleEvent(position, reached, vehicle); });
}

void GameEventManager::GameEvent::GetIntoVehicleEvent(vehicles::DrivableVehicle* vehicle) {
    GetIntoVehicle.Invoke(vehicle);
    Dispatch([&](BaseTask& task) { task.GetIntoVehicleEvent(vehicle); });
}

void GameEventManager::GameEvent::GetOutVehicleEvent(vehicles::DrivableVehicle* vehicle) {
    GetOutVehicle.Invoke(vehicle);
    Dispatch([&](BaseTask& task) { task.GetOutVehicleEvent(vehicle); });
}

void GameEventManager::GameEvent::BuyItemEvent(items_shop::GameItem* item) {
    BuyItem.Invoke(item);
    Dispatch([&](BaseTask& task) { task.BuyItemEvent(item); });
}

void GameEventManager::GameEvent::DefenseCompleteEvent(BaseTask* defended) {
    // defended is passed on unchanged to each task that hears the event, not only to the task it
    // names.
    Dispatch([&](BaseTask& task) { task.DefenseCompleteEvent(defended); });
}

}  // namespace game::missions
