#pragma once

#include <string>
#include <vector>

#include "engine/math/types.h"
#include "engine/scenes/prefabs.h"

namespace game::combat {

// One hero of the hero list: its model, ragdoll, per-hero values and five skill templates.
struct CharacterData {
    int Index = 0;
    engine::Prefab character;
    engine::Prefab ragdoll;
    float colliderHeight = 0;
    engine::Vector3 cameraOffset{0, 0, 0};
    float swimOffset = -1.6f;
    // The transformation rig of a robot hero.
    engine::Prefab transformerTransforming;
    engine::Prefab carPrefab;
    float transformingToRobotTime = 0;
    float transformingToTransportTime = 0;
    std::string hipsKey;
    std::string metarigKey;
    std::vector<engine::Prefab> skills;
    std::string transformIcon;

    const engine::Prefab& GetModel() const { return character; }
    const engine::Prefab& GetRagdoll() const { return ragdoll; }
    const engine::Prefab& GetCarPrefab() const { return carPrefab; }
    float GetCollierHeight() const { return colliderHeight; }
    engine::Vector3 GetCameraOffset() const { return cameraOffset; }
    const engine::Prefab& GetTransformerTransforming() const { return transformerTransforming; }
    float GetTransformingToRobotTime() const { return transformingToRobotTime; }
    float GetTransformingToTransportTime() const { return transformingToTransportTime; }
    const std::string& GetHipsKey() const { return hipsKey; }
    const std::string& GetMetarigKey() const { return metarigKey; }
    const std::vector<engine::Prefab>& Skills() const { return skills; }
    float GetSwimOffset() const { return swimOffset; }
    const std::string& GetTransformIcon() const { return transformIcon; }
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
