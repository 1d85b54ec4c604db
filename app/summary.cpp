#include "app/summary.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string_view>

#include "camera_controls/camera/camera_manager.h"
#include "camera_controls/camera/config.h"
#include "camera_controls/input/input_manager.h"
#include "city/factions/factions_manager.h"
#include "core/persistence/base_profile.h"
#include "core/quality/quality_manager.h"
#include "core/world/object_respawner.h"
#include "core/world/pseudo_dynamic_object.h"
#include "core/world/sector_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/platform/ad_networks.h"
#include "engine/platform/analytics_service.h"
#include "engine/scenes/scene_system.h"
#include "items_shop/pickups/pick_up.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"
#include "player/movement/animation_controller.h"
#include "player/progress/player_info_manager.h"
#include "player/world/entity_manager.h"
#include "services/analytics/fir_helper.h"

namespace app {
namespace {

using game::player::PlayerInfoManager;
using game::player::PlayerInfoType;

constexpr PlayerInfoType kWallet[] = {PlayerInfoType::Money, PlayerInfoType::Gems, PlayerInfoType::Experience,
                                      PlayerInfoType::LvL};

// The wallet's values as stored in the profile (-1 for a key that is not there).
engine::Json StoredWallet() {
    engine::Json stored = engine::Json::object();
    for (PlayerInfoType type : kWallet) {
        const std::string key = PlayerInfoManager::KeyOf(type);
        stored[key] = game::core::BaseProfile::HasKey(key)
                          ? game::core::BaseProfile::ResolveValueWitoutDefault<int32_t>(key).value_or(-1)
                          : -1;
    }
    return stored;
}

bool WalletStored() {
    PlayerInfoManager* wallet = PlayerInfoManager::Instance();
    if (wallet == nullptr) return false;
    const engine::Json stored = StoredWallet();
    return std::all_of(std::begin(kWallet), std::end(kWallet), [&](PlayerInfoType type) {
        return stored[PlayerInfoManager::KeyOf(type)].get<int>() == wallet->GetInfoValue(type);
    });
}

// The events the game logged through its analytics gateway, which writes one line for each,
// whether the service took it, it waits for the service, or there was no gateway to keep it.
int LoggedAnalyticsEvents(const engine::LogCapture& log) {
    int logged = 0;
    for (const engine::LogEntry& entry : log.Entries()) {
        const std::string_view line = entry.message;
        if (line.starts_with("roraz: fir log1 event=") || line.starts_with("roraz: fir memlog=")) ++logged;
    }
    return logged;
}

template <class T>
std::pair<int, int> ActiveOfAll() {
    int all = 0, active = 0;
    engine::World::Current().ForEachObject([&](engine::GameObject& g) {
        if (g.GetComponent<T>() == nullptr) return;
        ++all;
        if (g.ActiveInHierarchy()) ++active;
    });
    return {active, all};
}

}  // namespace

SessionRecorder::SessionRecorder(engine::World& world) : world_(world) {
    sceneLoaded_ = world.scenes.sceneLoaded.Join(
        [this](engine::Scene& scene, engine::LoadSceneMode) { scenes_.push_back(scene.Name()); });
    playerKill_ = game::player::EntityManager::Instance().PlayerKillEvent.Join(
        [this](game::player::HitEntity*) { ++playerKills_; });
    for (const char* name : {"Aim", "Fire", "Sprint", "Jump", "Crouch", "ShootRope"}) slots_.heldFrames[name] = 0;
}

SessionRecorder::~SessionRecorder() = default;

void SessionRecorder::FollowHero() {
    game::player::PlayerManager* players = game::player::PlayerManager::Instance();
    game::player::Player* body = players != nullptr ? players->Player.Get() : nullptr;
    if (body == nullptr) return;
    game::player::AnimationController* controller = body->animController.Get();
    const engine::Vector3 at = body->GetTransform().Position();
    if (heroBody_.Get() != body) {
        heroBody_.Reset(body);
        hero_.last = at;
        if (controller != nullptr) heroJump_ = controller->JumpEvent.Join([this] { ++hero_.jumps; });
    }
    if (!body->GetGameObject().ActiveInHierarchy()) return;
    const float dx = at.x - hero_.last.x;
    const float dz = at.z - hero_.last.z;
    if (controller != nullptr && controller->AnimOnGround && !body->IsSwimming) {
        hero_.distanceOnFoot += std::sqrt(dx * dx + dz * dz);
    }
    if (body->IsSwimming) ++hero_.swimFrames;
    hero_.last = at;
}

void SessionRecorder::FollowCamera() {
    game::camera_controls::CameraManager* cameras = game::camera_controls::CameraManager::Instance();
    const game::camera_controls::CameraMode* mode = cameras != nullptr ? cameras->GetCurrentCameraMode() : nullptr;
    if (mode == nullptr) return;
    const std::string kind = game::camera_controls::Modes2::Name(mode->Type());
    const game::camera_controls::Config* preset = mode->config.Get();
    const std::string presetMode = preset != nullptr ? preset->GetCurrentMode() : std::string();
    if (camera_.mode.empty()) {
        camera_.mode = kind;
        camera_.preset = presetMode;
        if (!presetMode.empty()) ++camera_.presetsEntered[presetMode];
    }
    if (kind != camera_.mode) {
        ++camera_.modeChanges;
        camera_.mode = kind;
    }
    if (presetMode != camera_.preset) {
        ++camera_.presetChanges;
        camera_.preset = presetMode;
        if (!presetMode.empty()) ++camera_.presetsEntered[presetMode];
    }
    const game::player::Player* body = heroBody_.Get();
    if (body != nullptr && cameras->MainCamera) {
        const engine::Vector3 view = cameras->MainCamera->GetTransform().Forward();
        const engine::Vector3 heading = body->GetTransform().Forward();
        const float turn = std::fabs(engine::DeltaAngle(std::atan2(heading.x, heading.z) * engine::Rad2Deg,
                                                        std::atan2(view.x, view.z) * engine::Rad2Deg));
        camera_.maxTurn = std::max(camera_.maxTurn, turn);
    }
}

void SessionRecorder::AfterFrame() {
    ++frames_;
    FollowHero();
    FollowCamera();
    using game::camera_controls::InputManager;
    using game::camera_controls::InputType;
    InputManager* input = InputManager::InstanceOrNull();
    if (input == nullptr) return;
    const engine::Vector2 move = input->GetInput(InputType::Move, engine::Vector2{0, 0});
    const float length = std::sqrt(move.x * move.x + move.y * move.y);
    if (length > 0.01f) ++slots_.moveFrames;
    slots_.moveMax = std::max(slots_.moveMax, length);
    const engine::Vector2 look = input->GetInput(InputType::Rotate, engine::Vector2{0, 0});
    if (look.x != 0 || look.y != 0) ++slots_.lookFrames;
    static constexpr std::pair<const char*, InputType> buttons[] = {
        {"Aim", InputType::Aim},   {"Fire", InputType::Fire},     {"Sprint", InputType::Sprint},
        {"Jump", InputType::Jump}, {"Crouch", InputType::Crouch}, {"ShootRope", InputType::ShootRope}};
    for (const auto& [name, type] : buttons) {
        if (input->GetInput(type, false)) ++slots_.heldFrames[name];
    }
}

void SessionRecorder::OnApplicationPaused() {
    ++pauses_;
    if (WalletStored()) ++pausesSaved_;
}

engine::Json SessionRecorder::Summary() const {
    engine::Json s = engine::Json::object();
    engine::Scene* active = world_.scenes.GetActiveScene();
    s["scenes"] = {{"loaded", scenes_}, {"active", active != nullptr ? active->Name() : std::string("none")}};
    s["frames"] = frames_;
    s["seconds"] = std::round(static_cast<double>(frames_) * world_.time.frameStep * 1000) / 1000;

    engine::Json wallet = engine::Json::object();
    PlayerInfoManager* live = PlayerInfoManager::Instance();
    wallet["money"] = live != nullptr ? live->GetInfoValue(PlayerInfoType::Money) : 0;
    wallet["gems"] = live != nullptr ? live->GetInfoValue(PlayerInfoType::Gems) : 0;
    wallet["experience"] = live != nullptr ? live->GetInfoValue(PlayerInfoType::Experience) : 0;
    wallet["level"] = live != nullptr ? live->GetInfoValue(PlayerInfoType::LvL) : 0;
    wallet["stored"] = StoredWallet();
    wallet["pauses"] = pauses_;
    wallet["storedAtPause"] = pausesSaved_;
    s["wallet"] = wallet;

    game::player::EntityManager& registry = game::player::EntityManager::Instance();
    s["kills"] = {{"total", registry.KilledCount()}, {"byPlayer", playerKills_}};
    float police = 0;
    if (game::city::FactionsManager::InstanceExists())
        police = game::city::FactionsManager::Instance().GetPlayerRelationsValue(game::city::Faction::Police);
    s["crimes"] = {{"policeStanding", police}};

    int asked = 0, shown = 0, rewarded = 0;
    if (auto* networks = world_.FindModule<engine::AdNetworks>()) {
        for (const std::string& name : networks->Names()) {
            for (const engine::AdEventRecord& record : networks->Get(name).History()) {
                if (record.event == "loaded" || record.event == "failed_to_load") ++asked;
                if (record.event == "shown") ++shown;
                if (record.event == "reward") ++rewarded;
            }
        }
    }
    s["ads"] = {{"asked", asked}, {"shown", shown}, {"rewarded", rewarded}};
    size_t sent = 0;
    if (auto* analytics = world_.FindModule<engine::AnalyticsService>()) sent = analytics->Events().size();
    const size_t waiting = game::services::FIRhelper::Instance() != nullptr
                               ? game::services::FIRhelper::Instance()->listWaitLog.size()
                               : 0;
    s["analytics"] = {{"logged", LoggedAnalyticsEvents(log_)}, {"sent", sent}, {"waiting", waiting}};

    engine::Json held = engine::Json::object();
    for (const auto& [name, frames] : slots_.heldFrames) held[name] = frames;
    s["input"] = {{"moveFrames", slots_.moveFrames},
                  {"moveMax", std::round(slots_.moveMax * 1000) / 1000},
                  {"lookFrames", slots_.lookFrames},
                  {"heldFrames", held}};

    engine::Json hero = engine::Json::object();
    hero["distanceOnFoot"] = std::round(hero_.distanceOnFoot * 100) / 100;
    hero["jumps"] = hero_.jumps;
    hero["secondsSwimming"] = std::round(static_cast<double>(hero_.swimFrames) * world_.time.frameStep * 100) / 100;
    const game::player::Player* body = heroBody_.Get();
    const engine::Vector3 at = body != nullptr ? body->GetTransform().Position() : hero_.last;
    const auto tenths = [](float v) { return std::round(static_cast<double>(v) * 10) / 10; };
    hero["position"] = {tenths(at.x), tenths(at.y), tenths(at.z)};
    s["hero"] = hero;

    engine::Json camera = engine::Json::object();
    camera["mode"] = camera_.mode;
    camera["preset"] = camera_.preset;
    camera["modeChanges"] = camera_.modeChanges;
    camera["presetChanges"] = camera_.presetChanges;
    engine::Json entered = engine::Json::object();
    for (const auto& [name, times] : camera_.presetsEntered) entered[name] = times;
    camera["presetsEntered"] = entered;
    camera["maxTurnFromHero"] = std::round(static_cast<double>(camera_.maxTurn));
    if (auto* cameras = game::camera_controls::CameraManager::Instance(); cameras != nullptr && cameras->MainCamera) {
        const engine::Transform& t = cameras->MainCamera->GetTransform();
        camera["position"] = {tenths(t.Position().x), tenths(t.Position().y), tenths(t.Position().z)};
        const auto hundredths = [](float v) { return std::round(static_cast<double>(v) * 100) / 100; };
        camera["forward"] = {hundredths(t.Forward().x), hundredths(t.Forward().y), hundredths(t.Forward().z)};
    }
    s["camera"] = camera;

    engine::Json city = engine::Json::object();
    if (game::core::SectorManager::InstanceExists()) {
        game::core::SectorManager& sectors = game::core::SectorManager::Instance();
        std::vector<int> activeSectors;
        sectors.GetAllActiveSectorsNonAlloc(activeSectors);
        // The viewer's sector is listed again at the end.
        std::sort(activeSectors.begin(), activeSectors.end());
        activeSectors.erase(std::unique(activeSectors.begin(), activeSectors.end()), activeSectors.end());
        city["viewerSector"] = sectors.ViewerSector();
        city["activeSectors"] = activeSectors.size();
    } else {
        city["viewerSector"] = -1;
        city["activeSectors"] = 0;
    }
    const auto props = ActiveOfAll<game::core::PseudoDynamicObject>();
    const auto points = ActiveOfAll<game::core::ObjectRespawner>();
    const auto pickups = ActiveOfAll<game::items_shop::PickUp>();
    city["props"] = {{"placed", props.second}, {"active", props.first}};
    city["pickupPoints"] = {{"placed", points.second}, {"active", points.first}};
    city["pickupsOut"] = pickups.first;
    city["qualityLevel"] = game::core::QualityManager::QualityLevel();
    s["city"] = city;

    s["log"] = {{"warnings", log_.Count(engine::LogLevel::Warning)}, {"errors", log_.Count(engine::LogLevel::Error)}};
    return s;
}

std::string SessionRecorder::Text(const engine::Json& s) {
    std::ostringstream out;
    std::string scenes;
    for (const auto& name : s["scenes"]["loaded"]) scenes += (scenes.empty() ? "" : " > ") + name.get<std::string>();
    out << "brannic: " << s["frames"] << " frames (" << s["seconds"] << " s); scenes " << scenes << ", ending in "
        << s["scenes"]["active"].get<std::string>() << "\n";
    const auto& w = s["wallet"];
    out << "  wallet: money " << w["money"] << ", gems " << w["gems"] << ", experience " << w["experience"]
        << ", level " << w["level"] << "; stored at " << w["storedAtPause"] << " of " << w["pauses"] << " pauses\n";
    out << "  kills " << s["kills"]["total"] << " (" << s["kills"]["byPlayer"] << " by the player); police standing "
        << s["crimes"]["policeStanding"] << "\n";
    out << "  ads: asked " << s["ads"]["asked"] << ", shown " << s["ads"]["shown"] << ", rewarded "
        << s["ads"]["rewarded"] << "; analytics events: " << s["analytics"]["logged"] << " logged, "
        << s["analytics"]["sent"] << " sent, " << s["analytics"]["waiting"] << " waiting\n";
    const auto& in = s["input"];
    out << "  input slots: move in " << in["moveFrames"] << " frames (up to " << in["moveMax"] << "), look in "
        << in["lookFrames"] << ", held " << in["heldFrames"].dump() << "\n";
    const auto& h = s["hero"];
    out << "  hero: " << h["distanceOnFoot"] << " m on foot, " << h["jumps"] << " jumps, " << h["secondsSwimming"]
        << " s swimming; at " << h["position"].dump() << "\n";
    const auto& cam = s["camera"];
    out << "  camera: " << cam["mode"].get<std::string>() << " mode, " << cam["preset"].get<std::string>()
        << " preset; " << cam["modeChanges"] << " mode changes, " << cam["presetChanges"] << " preset changes "
        << cam["presetsEntered"].dump() << "; turned up to " << cam["maxTurnFromHero"] << " degrees from the hero\n";
    const auto& c = s["city"];
    out << "  city: viewer in sector " << c["viewerSector"] << " of " << c["activeSectors"] << " active; props "
        << c["props"]["active"] << "/" << c["props"]["placed"] << ", pickup points " << c["pickupPoints"]["active"]
        << "/" << c["pickupPoints"]["placed"] << " active, " << c["pickupsOut"] << " pickups out; quality level "
        << c["qualityLevel"] << "\n";
    out << "  " << s["log"]["warnings"] << " warnings, " << s["log"]["errors"] << " errors\n";
    return out.str();
}

}  // namespace app
