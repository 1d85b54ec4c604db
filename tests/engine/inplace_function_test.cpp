/*
 * Checks that a hook treats a callable alike whether or not it fits the 48 bytes given to it,
 * using the use count of a shared_ptr to see how many copies are alive. It also covers empty hooks
 * and callables that carry changing state.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/inplace_function.h"

namespace engine {
namespace {

using Hook = InplaceFunction<int(int), 48>;

// The callables a hook is made from: one that fits its room and one that does not; both must
// call, copy, move and release what they hold alike.
struct Small {
    std::shared_ptr<int> held;
    int operator()(int x) const { return *held + x; }
};
struct Big {
    std::shared_ptr<int> held;
    // Pushes the object well past the hook's 48 bytes.
    std::array<char, 200> padding{};
    int operator()(int x) const { return *held + x; }
};

template <class F>
class InplaceFunctionOf : public ::testing::Test {};
using Callables = ::testing::Types<Small, Big>;
TYPED_TEST_SUITE(InplaceFunctionOf, Callables);

TYPED_TEST(InplaceFunctionOf, CallsCopiesMovesAndReleasesWhatItHolds) {
    auto held = std::make_shared<int>(10);
    {
        Hook hook(TypeParam{held});
        ASSERT_TRUE(hook);
        EXPECT_EQ(hook(5), 15);
        Hook copy = hook;
        // Three owners: the local, hook and copy. The temporary TypeParam has already been
        // destroyed.
        EXPECT_EQ(held.use_count(), 3);
        Hook moved = std::move(hook);
        EXPECT_FALSE(hook);  // NOLINT(bugprone-use-after-move): a moved-from hook is empty
        EXPECT_EQ(held.use_count(), 3);
        EXPECT_EQ(moved(1), 11);
        EXPECT_EQ(copy(2), 12);
        copy = moved;
        moved = Hook();
        // After copy = moved there were still three owners; emptying moved leaves the local and
        // copy.
        EXPECT_EQ(held.use_count(), 2);
        EXPECT_EQ(copy(3), 13);
    }
    EXPECT_EQ(held.use_count(), 1);
}

TEST(InplaceFunction, AnEmptyOneIsFalseAndThrowsWhenCalledAsStdFunctionDoes) {
    EXPECT_FALSE(Hook());
    EXPECT_FALSE(Hook(nullptr));
    // An empty std::function is itself an object, but the hook made from it must count as empty.
    EXPECT_FALSE(Hook(std::function<int(int)>()));
    EXPECT_FALSE(Hook(static_cast<int (*)(int)>(nullptr)));
    EXPECT_THROW(Hook()(1), std::bad_function_call);
}

TEST(InplaceFunction, ACallableKeepsItsOwnStateAcrossCallsAndCopiesKeepTheirs) {
    InplaceFunction<std::string(), 48> count([n = 0]() mutable { return std::to_string(++n); });
    EXPECT_EQ(count(), "1");
    // Copied when n is 1, so both sides answer "2" next, each from its own counter.
    auto copy = count;
    EXPECT_EQ(count(), "2");
    EXPECT_EQ(copy(), "2");
    EXPECT_EQ(copy(), "3");
}

}  // namespace
}  // namespace engine
