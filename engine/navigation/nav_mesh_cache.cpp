/*
 * Turns a baked mesh into one block of bytes and back, and computes the 64-bit key that ties such
 * a block to the geometry and settings it came from. The encoder writes magic, version, key,
 * bounds, grid size, layer count and the layers, then a checksum over all of that; the decoder
 * checks the checksum, then the key, then the contents. Both sides must list the same fields with
 * the same widths in the same order. The settings are not stored, so the decoder's caller hands
 * them back in.
 */
#include "engine/navigation/nav_mesh_cache.h"

#include <cstring>
#include <string_view>
#include <type_traits>

namespace engine {

namespace {

constexpr std::string_view Magic = "BRNAVMSH";
// Bumped whenever the layout of the file or of the baked layers changes.
constexpr uint32_t FormatVersion = 1;

// FNV-1a over bytes: stable from run to run and machine to machine of one build.
class Hash {
public:
    void Bytes(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            value_ ^= p[i];
            value_ *= 1099511628211ull;
        }
    }
    // Hashes the raw bytes of the value, padding included, so fields go in one by one rather than
    // as a whole struct.
    template <typename T>
    void Value(const T& v) {
        static_assert(std::is_trivially_copyable_v<T>);
        Bytes(&v, sizeof v);
    }
    uint64_t Result() const { return value_; }

private:
    uint64_t value_ = 14695981039346656037ull;
};

class Writer {
public:
    template <typename T>
    void Value(const T& v) {
        static_assert(std::is_trivially_copyable_v<T>);
        Bytes(&v, sizeof v);
    }
    void Bytes(const void* data, size_t size) {
        const auto* p = static_cast<const uint8_t*>(data);
        out.insert(out.end(), p, p + size);
    }
    std::vector<uint8_t> out;
};

class Reader {
public:
    Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    template <typename T>
    bool Value(T& v) {
        static_assert(std::is_trivially_copyable_v<T>);
        return Bytes(&v, sizeof v);
    }
    bool Bytes(void* to, size_t size) {
        // at_ never passes size_, so this subtraction cannot wrap, whereas at_ + size could. A
        // refused read leaves the position where it was.
        if (size > size_ - at_) return false;
        std::memcpy(to, data_ + at_, size);
        at_ += size;
        return true;
    }
    size_t Left() const { return size_ - at_; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

// A new setting that changes the baked result has to be added here, or files baked with its old
// value would still match.
void HashSettings(Hash& h, const NavMeshBuildSettings& s) {
    h.Value(s.agentRadius);
    h.Value(s.agentHeight);
    h.Value(s.agentClimb);
    h.Value(s.agentSlope);
    h.Value(s.cellSize);
    h.Value(s.cellHeight);
    h.Value(s.tileSize);
    h.Value(s.minRegionArea);
    h.Value(s.maxSimplificationError);
    h.Value(s.maxObstacles);
}

}  // namespace

uint64_t NavMeshBakeKey(const std::vector<NavMeshBuildSource>& sources, const NavMeshBuildSettings& settings) {
    Hash h;
    h.Value(FormatVersion);
    HashSettings(h, settings);
    h.Value(sources.size());
    for (const NavMeshBuildSource& s : sources) {
        h.Value(s.shape);
        h.Value(s.transform);
        h.Value(s.size);
        h.Value(s.area);
        // Each count goes in before its contents, so moving bytes from one array or source to the
        // next changes what is hashed.
        h.Value(s.vertices.size());
        h.Bytes(s.vertices.data(), s.vertices.size() * sizeof(Vector3));
        h.Value(s.indices.size());
        h.Bytes(s.indices.data(), s.indices.size() * sizeof(int32_t));
    }
    return h.Result();
}

std::vector<uint8_t> EncodeNavMeshData(uint64_t key, const NavMeshData& data) {
    Writer w;
    w.Bytes(Magic.data(), Magic.size());
    w.Value(FormatVersion);
    w.Value(key);
    w.Value(data.boundsMin);
    w.Value(data.boundsMax);
    w.Value(static_cast<int32_t>(data.tilesX));
    w.Value(static_cast<int32_t>(data.tilesZ));
    w.Value(static_cast<uint32_t>(data.layers.size()));
    for (const NavMeshTileLayer& layer : data.layers) {
        w.Value(static_cast<int32_t>(layer.tx));
        w.Value(static_cast<int32_t>(layer.tz));
        w.Value(static_cast<int32_t>(layer.layer));
        w.Value(static_cast<uint32_t>(layer.data.size()));
        w.Bytes(layer.data.data(), layer.data.size());
    }
    Hash check;
    check.Bytes(w.out.data(), w.out.size());
    w.Value(check.Result());
    // out is a member, so without the move the return would copy the whole buffer.
    return std::move(w.out);
}

NavMeshFileRead DecodeNavMeshData(const std::vector<uint8_t>& bytes, uint64_t key, const NavMeshBuildSettings& settings,
                                  NavMeshData& data) {
    // The checksum first: whatever a damaged file says is not to be believed.
    if (bytes.size() < Magic.size() + sizeof(uint64_t)) return NavMeshFileRead::Damaged;
    // The size check above leaves at least the 8 magic bytes here, so neither this subtraction nor
    // the one for the Reader wraps.
    const size_t body = bytes.size() - sizeof(uint64_t);
    Hash check;
    check.Bytes(bytes.data(), body);
    uint64_t stored = 0;
    std::memcpy(&stored, bytes.data() + body, sizeof stored);
    if (stored != check.Result() || std::memcmp(bytes.data(), Magic.data(), Magic.size()) != 0) {
        return NavMeshFileRead::Damaged;
    }
    Reader r(bytes.data() + Magic.size(), body - Magic.size());
    uint32_t version = 0;
    uint64_t fileKey = 0;
    if (!r.Value(version) || !r.Value(fileKey)) return NavMeshFileRead::Damaged;
    // Another format is as good as another geometry: baked again and written over.
    if (version != FormatVersion || fileKey != key) return NavMeshFileRead::Mismatched;
    NavMeshData read;
    read.settings = settings;
    int32_t tilesX = 0, tilesZ = 0;
    uint32_t count = 0;
    if (!r.Value(read.boundsMin) || !r.Value(read.boundsMax) || !r.Value(tilesX) || !r.Value(tilesZ) ||
        !r.Value(count)) {
        return NavMeshFileRead::Damaged;
    }
    read.tilesX = tilesX;
    read.tilesZ = tilesZ;
    for (uint32_t i = 0; i < count; ++i) {
        NavMeshTileLayer layer;
        int32_t tx = 0, tz = 0, index = 0;
        uint32_t size = 0;
        // size is compared with what is left before the resize, so a wrong one cannot ask for up
        // to 4 GiB; it also means the read below cannot fall short.
        if (!r.Value(tx) || !r.Value(tz) || !r.Value(index) || !r.Value(size) || size > r.Left()) {
            return NavMeshFileRead::Damaged;
        }
        layer.tx = tx;
        layer.tz = tz;
        layer.layer = index;
        layer.data.resize(size);
        r.Bytes(layer.data.data(), size);
        read.layers.push_back(std::move(layer));
    }
    // Bytes left over or no layers at all also count as damage, so the encoding of an empty bake
    // does not read back as Loaded. Up to here data is untouched.
    if (r.Left() != 0 || read.layers.empty()) return NavMeshFileRead::Damaged;
    data = std::move(read);
    return NavMeshFileRead::Loaded;
}

}  // namespace engine
