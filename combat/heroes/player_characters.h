#pragma once

#include <string>
#include <vector>

#include "engine/math/types.h"
#include "engine/scenes/prefabs.h"

namespace game::combat {

// One hero of the hero list: its model, ragdoll and per-hero values.
struct CharacterData {
    int Index = 0;
    engine::Prefab character;
    engine::Prefab ragdoll;
    float colliderHeight = 0;
    engine::Vector3 cameraOffset{0, 0, 0};
    float swimOffset = -1.6f;
    std::string hipsKey;
    std::string metarigKey;
};

// The heroes in two sets; a remote flag picks the set.
struct PlayerCharacters {
    std::vector<CharacterData> zorvikToiletCharacters;
    std::vector<CharacterData> cfCharacter;

    // The first entry of the set with the index, or null.
    const CharacterData* GetCfCharacter(int index) const { return Find(cfCharacter, index); }
    const CharacterData* GetZorvikToiletCharacter(int index) const { return Find(zorvikToiletCharacters, index); }

private:
    static const CharacterData* Find(const std::vector<CharacterData>& set, int index) {
        for (const CharacterData& data : set) {
            if (data.Index == index) return &data;
        }
        return nullptr;
    }
};

}  // namespace game::combat
