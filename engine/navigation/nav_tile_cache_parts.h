#pragma once

#include <DetourTileCacheBuilder.h>

#include <DetourTileCache.h>

namespace engine::nav_detail {

// Voxel areas are the area index plus one: zero is Recast's and the tile cache's "no area".
inline unsigned char VoxelArea(int areaIndex) {
    return static_cast<unsigned char>(areaIndex + 1);
}

// Packs tile layers with byte runs (PackBits): heights, areas and connections are mostly long
// runs of one value, so a city's layers shrink many times over while decoding stays a
// single cheap pass when an obstacle rebuilds a tile.
struct RunLengthCodec final : dtTileCacheCompressor {
    int maxCompressedSize(int bufferSize) override { return bufferSize + bufferSize / 128 + 16; }
    dtStatus compress(const unsigned char* buffer, int bufferSize, unsigned char* compressed, int maxCompressedSize,
                      int* compressedSize) override;
    dtStatus decompress(const unsigned char* compressed, int compressedSize, unsigned char* buffer, int maxBufferSize,
                        int* bufferSize) override;
};

// Turns voxel areas into polygon areas (the area index) and flags (one bit per area), so that
// an area mask is a polygon flag filter.
struct AreaFlagsProcess final : dtTileCacheMeshProcess {
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override;
};

}  // namespace engine::nav_detail
