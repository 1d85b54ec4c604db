#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {
class Transform;
}

namespace game::player {
class HitEntity;
}

namespace game::missions {

class BaseCharacter;
class CameraMan;
class ToiletEnemy;

// The registry of the invasion's live characters: plain enemies, bosses, allied camera men and
// the robot enemies of the transformer mode. It only holds references; the objects belong to
// the pool "ToiletNodePool".
class AIController : public engine::Behaviour {
public:
    // How long a dead body lies before it goes back to the pool.
    static constexpr float kDeadBodySeconds = 10;
    // Robots closer than this (squared metres) to a spawn point block it.
    static constexpr float kRobotSpawnClearanceSqr = 800;

    explicit AIController(engine::GameObject& owner);

    // The live registry, or null.
    static AIController* Instance() { return engine::Instance<AIController>::Get(); }
    static AIController* InstanceOrNull() { return engine::Instance<AIController>::Get(); }
    static bool InstanceExists() { return engine::Instance<AIController>::Exists(); }

    // Initialises the transform's enemy, then lists it as a boss or a plain enemy.
    void AddEnemy(engine::Transform& transform, bool isBoss);
    // Unlists the enemy (nothing when absent); a dead one goes back to the pool 10 s later, a
    // living one is returned by the caller.
    void DelEnemy(BaseCharacter* enemy, bool isBoss, bool isDead);
    void AddCameraMan(engine::Transform& transform);
    void DeleteCameraMan(CameraMan* cameraMan);

    // A uniformly chosen plain enemy, or null.
    ToiletEnemy* GetRandomEnemy();
    // The first plain enemy in registration order within range of the position, or null.
    ToiletEnemy* GetRandomEnemyInRange(engine::Vector3 position, float range);
    // With one chance in numRand (always for 0 or 1) a random camera man when there is one,
    // else the player's body (null without a player).
    player::HitEntity* GetRandomAlly(int numRand);
    // Spawn points are the director's business: the list comes back empty.
    void GetSpawnPosition(std::vector<engine::Vector3>& positions);
    // Everything listed goes back to the pool at once (robots stay out of the pool, and the
    // robot boss list is kept).
    void ClearAll();
    // False when a robot enemy stands within about 28.3 m of the position.
    bool IsValidatePositionForSpawn(engine::Vector3 position) const;

    std::vector<engine::Ref<ToiletEnemy>> listBoss;
    std::vector<engine::Ref<ToiletEnemy>> listEnemies;
    std::vector<engine::Ref<CameraMan>> listCameraMan;
    // The robot enemies of the transformer mode, listed by their own spawner.
    std::vector<engine::Ref<BaseCharacter>> listTransformerEnemies;
    std::vector<engine::Ref<BaseCharacter>> listBossTransformer;

protected:
    void Awake() override { engine::Instance<AIController>::Claim(*this); }

private:
    engine::Routine ReturnDeadBody(engine::Ref<BaseCharacter> body);
};

}  // namespace game::missions
