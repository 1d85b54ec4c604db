/*
 * Resolves a shot by raycast instead of moving the bullet. Launch copies the template's values and
 * arms the bullet; Update casts a ray each frame until it hits something or the time runs out;
 * Done then hides the object and sets done, which GunScript reads to reuse it.
 */
#include "minigame/player/bullet_scrpit.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/time/time.h"
#include "minigame/levels/zavere_der_enemy.h"

namespace game::minigame {

// Values are copied on each launch, so a reused bullet picks up changes made to the template since
// its last shot.
void BulletScrpit::Launch(const BulletScrpit& from) {
    maxDistance = from.maxDistance;
    damge = from.damge;
    damgeBouns = from.damgeBouns;
    bloodEffect = from.bloodEffect;
    decalHitWall = from.decalHitWall;
    floatInfrontOfWall = from.floatInfrontOfWall;
    ignoreLayer = from.ignoreLayer;
    done = false;
    left_ = 0.1f;
    GetGameObject().SetActive(true);
}

void BulletScrpit::Update() {
    if (done) return;
    engine::Transform& t = GetTransform();
    engine::RaycastHit hit;
    // ignoreLayer is a mask of layers to skip, so it is inverted: 0 lets the ray hit every layer.
    if (engine::Physics::Raycast(t.Position(), t.Forward(), hit, maxDistance, ~ignoreLayer)) {
        engine::GameObject& struck = hit.collider->GetGameObject();
        if (struck.CompareTag("Enemy")) {
            if (ZavereDerEnemy* enemy = struck.GetComponentInParent<ZavereDerEnemy>())
                enemy->Damge(damge + damgeBouns, t.Forward());
            if (bloodEffect.IsSet()) engine::Instantiate(bloodEffect, hit.point, engine::LookRotation(hit.normal));
        } else if (struck.CompareTag("Ground")) {
            if (decalHitWall.IsSet())
                engine::Instantiate(decalHitWall, hit.point + hit.normal * floatInfrontOfWall,
                                    engine::LookRotation(hit.normal));
        }
        // Any hit ends the bullet, even on an object with neither tag.
        Done();
        return;
    }
    left_ -= engine::Time::DeltaTime();
    if (left_ <= 0) Done();
}

void BulletScrpit::Done() {
    // Kept for the next shot rather than destroyed.
    done = true;
    GetGameObject().SetActive(false);
}

}  // namespace game::minigame
