#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/world.h"
#include "engine/scenes/scene_system.h"

namespace game::frontend {

// The saved heroes of the front end: which are unlocked and which one is in use.
struct Data_User {
    struct Hero {
        int32_t id = 0;
        bool isUnlocked = false;
        bool isUsing = false;
    };
    std::vector<Hero> heroes;

    // The identifier of the first unlocked hero marked as in use; 0 when none.
    int32_t CurrentIdTransformerSelected() const {
        for (const Hero& hero : heroes)
            if (hero.isUnlocked && hero.isUsing) return hero.id;
        return 0;
    }
};

// The front end's saved hero data, kept across the load of the city. (So far the selection the
// hero loader reads; loading and saving the record come with the front end.)
class DataManager : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    static DataManager* Instance() { return engine::Instance<DataManager>::Get(); }
    static DataManager* InstanceOrNull() { return engine::Instance<DataManager>::Get(); }
    static bool InstanceExists() { return engine::Instance<DataManager>::Exists(); }
    // Whether the saved hero data has been set up in this run.
    static bool isInitialized() {
        const DataManager* live = Instance();
        return live != nullptr && live->initialized;
    }
    // The data is ready to be read.
    void Initialize() { initialized = true; }

    Data_User data_User;

protected:
    void Awake() override {
        if (!engine::Instance<DataManager>::ClaimFirst(*this)) {
            engine::Destroy(&GetGameObject());
            return;
        }
        engine::DontDestroyOnLoad(GetGameObject());
    }

private:
    bool initialized = false;
};

}  // namespace game::frontend
