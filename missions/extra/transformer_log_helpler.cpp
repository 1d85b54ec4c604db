#include "missions/extra/transformer_log_helpler.h"

#include "engine/core/game_object.h"
#include "engine/time/time.h"

namespace game::missions {

TransformerLogHelpler* TransformerLogHelpler::Instance = nullptr;

TransformerLogHelpler::~TransformerLogHelpler() {
    if (Instance == this) Instance = nullptr;
}

void TransformerLogHelpler::Awake() {
    if (Instance != nullptr && Instance != this) {
        engine::Destroy(&GetGameObject(), 0);
        return;
    }
    Instance = this;
}

void TransformerLogHelpler::Initialize(GameMode mode) {
    gameMode = mode;
    startCollectLog = true;
    log = SectionLog{};
    log.beginTimeInSeconds = engine::Time::RealtimeSinceStartup();
    log.refreshTimeInSeconds = log.beginTimeInSeconds;
    log.gameMode = mode;
}

void TransformerLogHelpler::UseRopeShooter() {
    if (Instance == nullptr) return;
    Instance->log.useRopeShooter += 1;
}

void TransformerLogHelpler::UseTransformation() {
    if (Instance == nullptr) return;
    Instance->log.transformation += 1;
    Instance->log.transformToCarTimeInSeconds = engine::Time::RealtimeSinceStartup();
}

}  // namespace game::missions
