/*
 * Fires a fixed number of web shots from a single loop whose index first walks the colliders found
 * around the hero and then, when they run out, turns to random points. Initialize hangs the muzzle
 * on the model's hand beforehand. If there is no muzzle, the shots leave from the skill's own
 * transform.
 */
#include "combat/skills/weaver_skill_one.h"

#include "combat/skills/skill_fx.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "missions/extra/transformer_log_helpler.h"
#include "player/body/hit_entity.h"
#include "player/body/player.h"

namespace game::combat {

void WeaverSkillOne::Initialize(PlayerSkillController& controller) {
    // The base goes first, so that player is read after its set-up.
    PlayerCharacterSkill::Initialize(controller);
    engine::Transform* muzzle = spawnPoint.Get();
    const player::Player* body = player.Get();
    const engine::GameObject* model = body != nullptr ? body->rootModel.Get() : nullptr;
    // The mount is found by position, child 1 of child 1 of the model, so reordering the model's
    // children changes where the muzzle lands.
    engine::Transform* first = model != nullptr ? model->GetTransform().GetChild(1) : nullptr;
    engine::Transform* mount = first != nullptr ? first->GetChild(1) : nullptr;
    if (muzzle == nullptr) return;
    if (mount == nullptr) {
        // A model of another layout keeps the muzzle where the skill has it.
        engine::Log::Warning("WeaverSkillOne: the hero model has no hand mount for the web muzzle");
        return;
    }
    muzzle->SetParent(mount, false);
    muzzle->SetLocalPosition({0, 0.5f, 0});
}

void WeaverSkillOne::StartSkill() {
    missions::TransformerLogHelpler::UseSkill(1);
    camTf.Reset(MainCameraTransform());
    CamView view;
    view.pause = ClipLength();
    view.awayTime = 1;
    view.awayDelay = 0.5f;
    view.firstWait = 1.5f;
    view.closing[0] = Return(1, 0.5f);
    view.closingCount = 1;
    StartRoutine(IE_CamView(view));
    StartSkillBase();
}

void WeaverSkillOne::TriggerSkill() {
    StartRoutine(IE_Target());
}

engine::Routine WeaverSkillOne::IE_Target() {
    AreaList area(areaSpares);
    area.reserve(32);
    // The victims are gathered once, before the first shot; later arrivals are not aimed at.
    CollectArea(GetTransform().Position(), arenaRange, layerMasks, area);
    const int n = numWebSpawn;
    // With 30 shots a slot is 1/30 s, so the waits add up to about 1 s at most. The test keeps a
    // count of zero from dividing by zero.
    const float slot = n > 0 ? 1.0f / static_cast<float>(n) : 0;
    for (int i = 0; i < n; ++i) {
        // Read for each shot because the hand moves during the waits.
        const engine::Vector3 muzzle = spawnPoint ? spawnPoint->Position() : GetTransform().Position();
        // With 4 colliders and 30 shots, rounds 0 to 3 go to the colliders and 4 to 29 to random
        // points. With 40 colliders, the last 10 get no shot.
        if (i >= static_cast<int>(area.size())) {
            const engine::Vector3 p = GetTransform().Position();
            engine::Random& random = engine::World::Current().random;
            // x and z are drawn separately, so the points fill a square and its corners lie beyond
            // arenaRange. These shots deal no damage.
            const float x = random.Range(p.x - arenaRange, p.x + arenaRange);
            const float z = random.Range(p.z - arenaRange, p.z + arenaRange);
            const engine::Vector3 point{x, p.y, z};
            SpawnSkillFx("Web_Bullet", muzzle, engine::LookRotation(point - muzzle));
            SpawnSkillFx("Web_Explosion", point);
            co_await engine::WaitForSeconds{slot};
            continue;
        }
        engine::Collider* collider = area[static_cast<size_t>(i)].Get();
        // A collider destroyed during an earlier wait uses up its round, without a pause.
        if (collider == nullptr) continue;
        auto* entity = collider->GetGameObject().GetComponent<player::HitEntity>();
        if (IsPlayer(entity)) continue;
        // A collider without a HitEntity gets no web and no damage, but can still be knocked about
        // below.
        if (entity != nullptr) {
            const engine::Vector3 at = entity->GetTransform().Position();
            SpawnSkillFx("Web_Bullet", muzzle, engine::LookRotation(at - muzzle));
            SpawnSkillFx("Web_Explosion", at);
            StandardHit(*entity, damage);
        }
        // Only a shot that knocks something about takes a time slot.
        if (KnockAbout(*collider)) co_await engine::WaitForSeconds{slot};
    }
}

}  // namespace game::combat
