#include "app/frame_hash.h"

#include <bit>

#include <fmt/format.h>

#include "camera_controls/camera/camera_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"
#include "player/progress/player_info_manager.h"

namespace app {
namespace {

using game::player::PlayerInfoType;

constexpr PlayerInfoType kWallet[] = {PlayerInfoType::Money, PlayerInfoType::Gems, PlayerInfoType::Experience,
                                      PlayerInfoType::LvL};

}  // namespace

// Each word is spread over the whole hash before it goes in, so words that differ in a low bit
// (a float's last place) change the hash as much as any other difference.
void FrameHash::Mix(uint64_t word) {
    word *= 0x9E3779B97F4A7C15ull;
    word ^= word >> 29;
    hash_ = std::rotl(hash_ ^ word, 27) * 0xBF58476D1CE4E5B9ull + 0x94D049BB133111EBull;
}

// By its bits: the same run gives the same bits, and a divergence in the last place counts.
void FrameHash::Mix(float value) {
    Mix(static_cast<uint64_t>(std::bit_cast<uint32_t>(value)));
}

uint64_t FrameHash::Fold(engine::World& world) {
    const auto pose = [this](const engine::Transform& transform) {
        const glm::vec3 at = transform.Position();
        const glm::quat turn = transform.Rotation();
        for (float v : {at.x, at.y, at.z, turn.w, turn.x, turn.y, turn.z}) Mix(v);
    };
    Mix(static_cast<uint64_t>(world.time.frameCount));
    Mix(std::bit_cast<uint64_t>(world.time.time));
    for (uint32_t word : world.random.State()) Mix(static_cast<uint64_t>(word));
    Mix(static_cast<uint64_t>(world.ObjectCount()));
    // Found, never made: a World without physics has no bodies to fold.
    if (engine::PhysicsWorld* physics = world.FindModule<engine::PhysicsWorld>()) {
        for (const engine::Rigidbody* body : physics->Bodies()) {
            if (body->GetGameObject().ActiveInHierarchy()) pose(body->GetTransform());
        }
    }
    // Through the live instances only: a search would touch the World's instance slots.
    const game::player::PlayerManager* players = game::player::PlayerManager::InstanceOrNull();
    if (const game::player::Player* hero = players != nullptr ? players->Player.Get() : nullptr) {
        pose(hero->GetTransform());
    }
    const game::camera_controls::CameraManager* cameras = game::camera_controls::CameraManager::InstanceOrNull();
    if (const engine::Camera* camera = cameras != nullptr ? cameras->MainCamera.Get() : nullptr) {
        pose(camera->GetTransform());
    }
    if (const game::player::PlayerInfoManager* wallet = game::player::PlayerInfoManager::InstanceOrNull()) {
        for (PlayerInfoType type : kWallet)
            Mix(static_cast<uint64_t>(static_cast<uint32_t>(wallet->GetInfoValue(type))));
    }
    return hash_;
}

std::string FrameHashLines(const std::vector<FrameHashEntry>& entries) {
    std::string out;
    out.reserve(entries.size() * 24);
    for (const FrameHashEntry& e : entries) out += fmt::format("{} {:016x}\n", e.frame, e.hash);
    return out;
}

}  // namespace app
