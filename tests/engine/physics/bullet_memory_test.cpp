/*
 * Exercises the pooled allocator over a range of sizes and alignments, then its reuse of a freed
 * block. A block obtained from AllocatePooled goes back through FreePooled.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/physics/bullet_memory.h"

namespace engine::bullet {
namespace {

TEST(BulletMemory, BlocksKeepBulletsAlignmentAndWhatIsWrittenInThem) {
    struct Case {
        const char* name;
        std::size_t size;
        int alignment;
    };
    const Case cases[] = {
        {"a node", 48, 16},         {"nothing", 0, 16},
        {"a byte aligned", 3, 1},   {"the largest pooled", 1024, 16},
        {"a table", 64 * 1024, 16}, {"wide alignment", 200, 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<void*> blocks;
        for (int i = 0; i < 20; ++i) {
            void* p = AllocatePooled(c.size, c.alignment);
            ASSERT_NE(p, nullptr);
            // At least 16-byte alignment is required even when less is asked for: the three-byte
            // case passes 1 and is still checked against 16.
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % static_cast<std::uintptr_t>(std::max(c.alignment, 16)), 0u);
            std::memset(p, i, c.size);
            blocks.push_back(p);
        }
        // Reading starts after all 20 blocks are filled, so two blocks that overlapped would show
        // the later block's index in the earlier one.
        for (int i = 0; i < 20; ++i) {
            const auto* bytes = static_cast<const unsigned char*>(blocks[static_cast<size_t>(i)]);
            for (std::size_t k = 0; k < c.size; ++k) ASSERT_EQ(bytes[k], static_cast<unsigned char>(i));
        }
        for (void* p : blocks) FreePooled(p);
    }
    // Freeing null must be accepted.
    FreePooled(nullptr);
}

TEST(BulletMemory, AFreedSmallBlockIsUsedAgain) {
    void* first = AllocatePooled(96, 16);
    FreePooled(first);
    void* again = AllocatePooled(96, 16);
    EXPECT_EQ(again, first);
    FreePooled(again);
}

}  // namespace
}  // namespace engine::bullet
