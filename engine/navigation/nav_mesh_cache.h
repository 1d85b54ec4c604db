#pragma once

#include <cstdint>
#include <vector>

#include "engine/navigation/nav_mesh_build.h"

namespace engine {

// A baked mesh as a file, so that a scene's mesh is baked once per geometry: the tile cache's
// own layers (Detour's compressed tile data) under the key of what was baked, with a checksum
// so that a damaged file is told from a good one.

// The key of a bake: the same sources and settings give the same key (the worker count aside,
// which the result does not depend on).
uint64_t NavMeshBakeKey(const std::vector<NavMeshBuildSource>& sources, const NavMeshBuildSettings& settings);

// The file's bytes for data baked under a key.
std::vector<uint8_t> EncodeNavMeshData(uint64_t key, const NavMeshData& data);

enum class NavMeshFileRead {
    Loaded,      // the data of this key
    Mismatched,  // a good file of another key (the geometry or the settings changed)
    Damaged,     // not a whole, good file
};
// Reads the data back when the file holds that key; the settings are the ones baked with.
NavMeshFileRead DecodeNavMeshData(const std::vector<uint8_t>& bytes, uint64_t key, const NavMeshBuildSettings& settings,
                                  NavMeshData& data);

}  // namespace engine
