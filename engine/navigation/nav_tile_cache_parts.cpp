/*
 * Supplies the tile cache with its byte-run compressor and with the step that gives freshly built
 * polygons their area and flags. The two work apart: compress and decompress are inverses over one
 * control-byte format, while process rewrites the polygon arrays in place.
 */
#include "engine/navigation/nav_tile_cache_parts.h"

#include <cstring>

#include <DetourNavMeshBuilder.h>

namespace engine::nav_detail {

// A control byte c below 128 is followed by c + 1 literal bytes; from 128 up, by one byte
// repeated c - 125 times (3 to 130).
dtStatus RunLengthCodec::compress(const unsigned char* buffer, int bufferSize, unsigned char* compressed,
                                  int maxCompressedSize, int* compressedSize) {
    int out = 0;
    int i = 0;
    auto put = [&](unsigned char b) {
        if (out >= maxCompressedSize) return false;
        compressed[out++] = b;
        return true;
    };
    while (i < bufferSize) {
        int run = 1;
        while (i + run < bufferSize && run < 130 && buffer[i + run] == buffer[i]) ++run;
        // The bytes 7 7 7 7 9 become 129 7 0 9: a run of 4 is stored as 4 + 125, then one literal
        // under control byte 0.
        if (run >= 3) {
            if (!put(static_cast<unsigned char>(run + 125)) || !put(buffer[i])) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
            i += run;
            continue;
        }
        // Literals up to the next run of three or more.
        int start = i, count = 0;
        while (i < bufferSize && count < 128) {
            // A run of three cannot start at the first byte, as the branch above would have taken
            // it, so count ends up at least 1 and count - 1 stays in 0 to 127.
            if (i + 2 < bufferSize && buffer[i] == buffer[i + 1] && buffer[i] == buffer[i + 2]) break;
            ++i;
            ++count;
        }
        if (!put(static_cast<unsigned char>(count - 1))) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        for (int k = 0; k < count; ++k) {
            if (!put(buffer[start + k])) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        }
    }
    *compressedSize = out;
    return DT_SUCCESS;
}

dtStatus RunLengthCodec::decompress(const unsigned char* compressed, int compressedSize, unsigned char* buffer,
                                    int maxBufferSize, int* bufferSize) {
    int in = 0, out = 0;
    while (in < compressedSize) {
        const int c = compressed[in++];
        if (c < 128) {
            const int count = c + 1;
            // Both ends are checked before the copy, so truncated input or a small buffer fails
            // without reading or writing past either.
            if (in + count > compressedSize || out + count > maxBufferSize) return DT_FAILURE | DT_INVALID_PARAM;
            std::memcpy(buffer + out, compressed + in, static_cast<size_t>(count));
            in += count;
            out += count;
        } else {
            const int count = c - 125;
            if (in >= compressedSize || out + count > maxBufferSize) return DT_FAILURE | DT_INVALID_PARAM;
            std::memset(buffer + out, compressed[in++], static_cast<size_t>(count));
            out += count;
        }
    }
    *bufferSize = out;
    return DT_SUCCESS;
}

void AreaFlagsProcess::process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) {
    for (int i = 0; i < params->polyCount; ++i) {
        unsigned char voxel = polyAreas[i];
        // Voxel 4 is area 3 and gets flag 8. The generic walkable value, 0 and anything past 16
        // fall back to area 0, because the flags hold only 16 bits.
        int area = voxel == DT_TILECACHE_WALKABLE_AREA ? 0 : voxel - 1;
        if (area < 0 || area > 15) area = 0;
        polyAreas[i] = static_cast<unsigned char>(area);
        polyFlags[i] = static_cast<unsigned short>(1u << area);
    }
}

}  // namespace engine::nav_detail
