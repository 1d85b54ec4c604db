/*
 * Runs a siren's sound, lights and marks from the moment a driver is found until DeInit. Init only
 * sets the clip and schedules SetupDummyDriver, which starts everything if a DummyDriver is among
 * the children and ties its exit event to DeInit. The lights then alternate on fixed updates and
 * the marks in a routine counted in frames.
 */
#include "vehicles/body/police_siren.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "vehicles/drivers/dummy_driver.h"

namespace game::vehicles {

namespace {

void Show(engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* g = object.Get()) g->SetActive(shown);
}

}  // namespace

PoliceSiren::PoliceSiren(engine::GameObject& owner)
    : Behaviour(owner), slowUpdateProc([this] { ChangeLight(); }, ChangeLightTime) {}

void PoliceSiren::Awake() {
    // The constructor could pass on only the default interval; this applies a value set since
    // then.
    slowUpdateProc.SetUpdateTime(ChangeLightTime);
    DeInit();
}

void PoliceSiren::Init() {
    if (engine::AudioSource* source = SirenAudioSource.Get(); source != nullptr && SirenSound != nullptr)
        source->SetClip(SirenSound);
    // The traffic seats the officer right after taking the car.
    Invoke("SetupDummyDriver", 0.2f, [this] { SetupDummyDriver(); });
}

void PoliceSiren::SetupDummyDriver() {
    currentDummyDriver.Reset(GetGameObject().GetComponentInChildren<DummyDriver>());
    DummyDriver* driver = currentDummyDriver.Get();
    if (driver == nullptr) return;
    driverExit = driver->DummyExitEvent.Join([this] { DeInit(); });
    if (engine::AudioSource* source = SirenAudioSource.Get()) source->Play();
    // An earlier routine is stopped first, or two of them would flip the same marks.
    StopRoutine(markRoutine);
    markRoutine = StartRoutine(ChangeMarker());
    // Only a change from off to on is counted, so a repeated setup adds nothing.
    if (!working) ++switchedOn;
    working = true;
}

void PoliceSiren::FixedUpdate() {
    if (working) slowUpdateProc.ProceedOnFixedUpdate();
}

void PoliceSiren::ChangeLight() {
    activeRedLight = !activeRedLight;
    Show(RedLight, activeRedLight);
    Show(BlueLight, !activeRedLight);
}

engine::Routine PoliceSiren::ChangeMarker() {
    while (true) {
        activeRedMark = !activeRedMark;
        Show(RedMark, activeRedMark);
        Show(BlueMark, !activeRedMark);
        // The pace follows the frame rate: 15 frames last 0.25 s at 60 frames per second.
        for (int frame = 0; frame < ChangeMarkerWaitingFrame; ++frame) co_await engine::WaitForEndOfFrame{};
    }
}

void PoliceSiren::DeInit() {
    if (engine::AudioSource* source = SirenAudioSource.Get()) {
        source->Stop();
        source->SetClip(static_cast<const engine::AudioClip*>(nullptr));
    }
    Show(BlueLight, false);
    Show(RedLight, false);
    Show(BlueMark, false);
    Show(RedMark, false);
    currentDummyDriver.Reset();
    driverExit = engine::Subscription();
    // DeInit may run while already off, as it does from Awake; the check keeps such calls out of
    // the count.
    if (working) ++switchedOff;
    working = false;
    StopRoutine(markRoutine);
    markRoutine = {};
}

}  // namespace game::vehicles
