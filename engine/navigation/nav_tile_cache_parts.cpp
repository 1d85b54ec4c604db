#include "engine/navigation/nav_tile_cache_parts.h"

#include <cstring>

#include <DetourNavMeshBuilder.h>

namespace engine::nav_detail {

dtStatus PlainLayerCodec::compress(const unsigned char* buffer, int bufferSize, unsigned char* compressed,
                                   int maxCompressedSize, int* compressedSize) {
    if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(compressed, buffer, static_cast<size_t>(bufferSize));
    *compressedSize = bufferSize;
    return DT_SUCCESS;
}

dtStatus PlainLayerCodec::decompress(const unsigned char* compressed, int compressedSize, unsigned char* buffer,
                                     int maxBufferSize, int* bufferSize) {
    if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(buffer, compressed, static_cast<size_t>(compressedSize));
    *bufferSize = compressedSize;
    return DT_SUCCESS;
}

void AreaFlagsProcess::process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) {
    for (int i = 0; i < params->polyCount; ++i) {
        unsigned char voxel = polyAreas[i];
        int area = voxel == DT_TILECACHE_WALKABLE_AREA ? 0 : voxel - 1;
        if (area < 0 || area > 15) area = 0;
        polyAreas[i] = static_cast<unsigned char>(area);
        polyFlags[i] = static_cast<unsigned short>(1u << area);
    }
}

}  // namespace engine::nav_detail
