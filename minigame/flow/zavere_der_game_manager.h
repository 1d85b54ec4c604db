#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "minigame/flow/game_data.h"

namespace game::minigame {

class DataManager;
class TT_Player;
class ZavereDerLevelManager;
class ZavereDerUIManager;

// The wave-shooter's director: it starts the scene (record, player, screens, daily reset,
// level, sky), runs the state from the upgrade popup to play to the level's end, and pays a
// win or a loss into the wallet. A day's run closes the city's entrance until the next day.
class ZavereDerGameManager : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    static constexpr const char* kLevelKey = "ttlv_xd";
    static constexpr const char* kFinishedKey = "VuvuzoRazuder";
    static constexpr const char* kDayKey = "VuvuzoRazuder_Time";

    // The scene's game manager, found or made on demand.
    static ZavereDerGameManager& Instance();
    static ZavereDerGameManager* InstanceOrNull();
    static bool InstanceExists();

    // ---- Flow ----
    // State PLAYING, then onStartGame.
    void StartGame();
    void SwitchGameState(GameState state);
    GameState gameState() const { return _gameState; }
    // The level's last station is cleared: the level goes up and pays level x 5 gems.
    void OnWin();
    // The player was reached: pays level x 3 gems, the level stays.
    void OnLose();

    // The stored mini-game level, from 1.
    static int Level();
    static void SetLevel(int level);

    // ---- Scene data ----
    engine::Ref<TT_Player> player;
    engine::Ref<ZavereDerLevelManager> levelManager;
    engine::Ref<ZavereDerUIManager> zavereDerUIManager;
    engine::Ref<DataManager> dataManager;
    // The sky material set at scene start.
    std::string skyBox;

    engine::Event<> onStartGame;
    engine::Event<> onResetGame;
    // Joined by the enemies' Stop; nothing raises it.
    engine::Event<> onFinishGame;

    // The day read from the stored stamp.
    std::string Yesterday;

protected:
    void Awake() override;
    void Start() override;

private:
    GameState _gameState = GameState::MENU;
};

}  // namespace game::minigame
