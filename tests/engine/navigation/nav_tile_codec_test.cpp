/*
 * Checks the run-length codec by packing and unpacking byte lists and by giving it buffers and
 * data it has to refuse. RoundTrip does the packing and unpacking for the first test; the second
 * calls the codec directly, because there a failed status is the expected result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/navigation/nav_tile_cache_parts.h"

namespace engine {
namespace {

std::vector<unsigned char> RoundTrip(const std::vector<unsigned char>& in, int* packedSize) {
    nav_detail::RunLengthCodec codec;
    // Sized by the codec's own worst case, so input that does not shrink has to fit as well.
    std::vector<unsigned char> packed(static_cast<size_t>(codec.maxCompressedSize(static_cast<int>(in.size()))));
    int size = 0;
    EXPECT_TRUE(dtStatusSucceed(
        codec.compress(in.data(), static_cast<int>(in.size()), packed.data(), static_cast<int>(packed.size()), &size)));
    *packedSize = size;
    // Eight bytes more than needed, so the codec has to report the true length; one that simply
    // filled the buffer would fail the comparison.
    std::vector<unsigned char> out(in.size() + 8);
    int outSize = 0;
    EXPECT_TRUE(
        dtStatusSucceed(codec.decompress(packed.data(), size, out.data(), static_cast<int>(out.size()), &outSize)));
    out.resize(static_cast<size_t>(outSize));
    return out;
}

TEST(NavTileCodec, RoundTripsEveryShapeOfInput) {
    std::vector<std::vector<unsigned char>> cases;
    cases.push_back({});
    cases.push_back({7});
    cases.push_back(std::vector<unsigned char>(1000, 3));  // runs longer than one code
    std::vector<unsigned char> noise;
    // Steps of 37 modulo 251 give 0, 37, 74 and so on: neighbours always differ, so there is no
    // run to shorten.
    for (int i = 0; i < 1000; ++i) noise.push_back(static_cast<unsigned char>(i * 37 % 251));
    cases.push_back(noise);  // literals longer than one code
    std::vector<unsigned char> mixed = {1, 1, 2, 2, 2, 3, 4, 4, 4, 4, 5, 5};
    // Gives 9, 8, 8, 9, 8, 8, so single bytes and runs of two keep alternating.
    for (int i = 0; i < 300; ++i) mixed.push_back(static_cast<unsigned char>(i % 3 == 0 ? 9 : 8));
    mixed.insert(mixed.end(), 131, 6);
    cases.push_back(mixed);
    for (const auto& c : cases) {
        int packed = 0;
        EXPECT_EQ(RoundTrip(c, &packed), c);
    }
    int packed = 0;
    RoundTrip(std::vector<unsigned char>(1000, 3), &packed);
    // A codec that only copied its input would pass the round trips above; this bound shows that
    // runs do shrink.
    EXPECT_LT(packed, 20);
}

TEST(NavTileCodec, RefusesTooSmallBuffersAndDamagedData) {
    nav_detail::RunLengthCodec codec;
    std::vector<unsigned char> in(100, 1), out(4);
    int size = 0;
    // The buffer holds 4 bytes but 1 is passed as its size, and the codec has to keep to what it
    // is told.
    EXPECT_TRUE(dtStatusFailed(codec.compress(in.data(), 100, out.data(), 1, &size)));
    const unsigned char runOf100[] = {225, 1};
    // Unpacking would write 100 bytes into 4, so it has to fail instead of running past the end.
    EXPECT_TRUE(dtStatusFailed(codec.decompress(runOf100, 2, out.data(), 4, &size)));
    const unsigned char cutLiteral[] = {5, 1, 2};
    // The input ends before the literal it announces, so reading on would leave the array.
    EXPECT_TRUE(dtStatusFailed(codec.decompress(cutLiteral, 3, out.data(), 4, &size)));
}

}  // namespace
}  // namespace engine
