/*
 * Drives a recorder table frame by frame to check that frames and pauses reach each recorder, that
 * the summary and the text keep their separate orders, and that a cached cast follows its object.
 * A small recorder stores what it hears, and the world fixture steps the engine before it calls
 * the table. The text is made from the summary, so Write has to come before Text.
 */
#include "app/recorders/recorder_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/json/fields.h"

namespace app {
namespace {

// Counts the frames it follows and the pauses it hears, under its own key and in its own line.
class Counting final : public Recorder {
public:
    explicit Counting(std::string key) : key_(std::move(key)) {}
    // Keeps the frame number itself and not a tally, so the summary shows which frames arrived:
    // two give [1,2].
    void AfterFrame(RecorderContext& context) override { framesSeen_.push_back(context.frames); }
    void OnApplicationPaused(const RecorderContext&) override { ++pauses_; }
    void Write(const RecorderContext&, engine::Json& summary) const override {
        summary[key_] = {{"frames", framesSeen_}, {"pauses", pauses_}};
    }
    void Lines(const engine::Json& summary, std::ostream& out) const override {
        out << key_ << " " << summary[key_]["frames"].size() << "\n";
    }

private:
    std::string key_;
    std::vector<int64_t> framesSeen_;
    int pauses_ = 0;
};

struct TableWorld {
    engine::World world;
    engine::LogCapture log;
    // Members are initialised in the order they are declared, so world and log must stay above
    // this line.
    RecorderContext context{world, log, 0, {}};
    RecorderTable table;

    void Frames(int frames) {
        for (int i = 0; i < frames; ++i) {
            world.Step();
            // Raised between the step and the recorders, so the first frame they see is 1 and not
            // 0.
            ++context.frames;
            table.AfterFrame(context);
        }
    }
};

// The summary's sections come in the order the recorders were added; the text's lines by their
// rank, lines of one rank in the order added.
TEST(RecorderTable, SectionsFollowTheTableAndLinesTheirRank) {
    TableWorld w;
    // Neither names nor ranks are in sorted order here, so the order of adding (late, first,
    // alsoLate) and the order of ranks (100, 300, 300) give different results.
    w.table.Add("late", 300, std::make_unique<Counting>("late"));
    w.table.Add("first", 100, std::make_unique<Counting>("first"));
    w.table.Add("alsoLate", 300, std::make_unique<Counting>("alsoLate"));
    w.Frames(2);
    w.table.OnApplicationPaused(w.context);
    const engine::Json summary = w.table.Write(w.context);
    EXPECT_EQ(summary.dump(), R"({"late":{"frames":[1,2],"pauses":1},"first":{"frames":[1,2],"pauses":1},)"
                              R"("alsoLate":{"frames":[1,2],"pauses":1}})");
    EXPECT_EQ(w.table.Text(summary), "first 2\nlate 2\nalsoLate 2\n");
    EXPECT_EQ(w.table.Names(), (std::vector<std::string>{"late", "first", "alsoLate"}));
}

TEST(RecorderTable, ASecondRecorderOfOneNameIsRefusedAndTheFirstKept) {
    TableWorld w;
    w.table.Add("wallet", 100, std::make_unique<Counting>("wallet"));
    // The refused recorder has a lower rank and another key, so if it were kept, "other" would
    // show up in the summary and the text.
    w.table.Add("wallet", 50, std::make_unique<Counting>("other"));
    EXPECT_TRUE(w.log.Contains(engine::LogLevel::Error, "a second recorder named wallet is refused"));
    w.Frames(1);
    const engine::Json summary = w.table.Write(w.context);
    EXPECT_EQ(summary.dump(), R"({"wallet":{"frames":[1],"pauses":0}})");
    EXPECT_EQ(w.table.Text(summary), "wallet 1\n");
}

class Base : public engine::Behaviour {
public:
    using Behaviour::Behaviour;
};
class Derived final : public Base {
public:
    using Base::Base;
};

// A cached cast follows the object it is given: another object, a destroyed one or none is
// cast afresh.
TEST(CastOnce, CastsAfreshForAnotherObject) {
    engine::World world;
    Derived& derived = engine::GameObject::Create("Derived").AddComponent<Derived>();
    Base& base = engine::GameObject::Create("Base").AddComponent<Base>();
    CastOnce<Derived, Base> cast;
    EXPECT_EQ(cast(&derived), &derived);
    EXPECT_EQ(cast(&base), nullptr);
    EXPECT_EQ(cast(&derived), &derived);
    EXPECT_EQ(cast(nullptr), nullptr);
    // A later object can be given the address of a destroyed one, so the cast is tried on a new
    // Derived after the old one is gone.
    engine::DestroyImmediate(&derived.GetGameObject());
    Derived& again = engine::GameObject::Create("Again").AddComponent<Derived>();
    EXPECT_EQ(cast(&again), &again);
    EXPECT_EQ(cast(&base), nullptr);
}

}  // namespace
}  // namespace app
