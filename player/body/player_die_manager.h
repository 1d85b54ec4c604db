#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/routines/routine.h"
#include "engine/scenes/prefabs.h"
#include "vocabulary/player/damage_type.h"

namespace engine {
class Animator;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game::core {
class GameEvent;
}

namespace game::interface {
class MenuPanelManager;
}

namespace game::player {

class Player;

// The hero's death screen and resurrection: the screen darkens, the enemies around are cleared,
// the hero comes back at a hospital, police station or port, a message is typed and erased and
// the cost is charged, or waived for a rewarded ad.
class PlayerDieManager : public engine::Behaviour {
public:
    static constexpr float DeadEventDelay = 2;
    static constexpr float ClearAroundRadius = 160;

    // A special ragdoll for deaths by one damage type.
    struct RagdolChanger {
        DamageType LastHitDamageType = DamageType::Instant;
        engine::Prefab ChangedRagdoll;
    };
    // The interface of the death screen.
    struct UILinks {
        engine::Ref<interface::MenuPanelManager> MenuManager;
        engine::Ref<engine::Animator> DeadPanel;
        engine::Ref<engine::Image> BlackScreen;
        engine::Ref<engine::Text> DeadMessageText;
    };
    // Where and for how much the hero comes back.
    struct RessurectInfo {
        engine::Ref<engine::Transform> RessurectTransform;
        int RessurectCost = 0;
        bool WeaponLost = false;
    };

    using Behaviour::Behaviour;
    static PlayerDieManager* Instance();
    static PlayerDieManager* InstanceOrNull();
    static bool InstanceExists();

    // The player manager's current body.
    Player* player() const;
    // The ragdoll of the first changer of the type; unset when none.
    engine::Prefab GetSpecificRagdoll(DamageType type) const;
    // Starts the death (once while one is in progress).
    void OnPlayerDie();
    void ChangeRessurectInfo();
    void RessurectPlayer();
    // Charges the cost unless answer (a watched ad); the cost is spent either way.
    void PayRessurectCost(bool answer);
    // Black screen clear, message empty.
    void ResetPanel();
    // The death routine is running (from the start of the death to the death event).
    bool RoutineRunning() const { return routineRunning; }

    UILinks Links;
    float BlackScreenLevel = 1;
    float FadeSpeed = 0.1f;
    std::string DeadMessage = "WASTED";
    float TextTypingDelay = 0.2f;
    float WaitingTime = 1;
    bool LostWeaponAfterDead = true;
    int HospitalRessurectCost = 500;
    engine::Ref<engine::Transform> HospitalRessurectPoint;
    int PoliceRessurectCost = 1000;
    engine::Ref<engine::Transform> PoliceRessurectPoint;
    std::vector<engine::Ref<engine::Transform>> Ports;
    // Set by the vehicle interactions when the hero died in a vehicle.
    bool dieInCar = false;
    std::vector<RagdolChanger> RagdolChangers;
    engine::Event<float> PlayerDiedEvent;
    engine::Event<float> PlayerResurrectEvent;
    bool deadEventTriggered = false;
    RessurectInfo currentRessurectInfo;
    // Raised at the end of the death screen.
    std::shared_ptr<core::GameEvent> OnPlayerDieEvent;
    // A rewarded ad was ready when the death began (the second-chance offer may be made).
    bool IsShowSecondChane = false;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine DeathRoutine();

    bool routineRunning = false;
    // The body kept immortal from its resurrection to the end of the routine, and whether it
    // was immortal before.
    engine::Ref<Player> guardedBody;
    bool guardedWasImmortal = false;
};

}  // namespace game::player
