/*
 * Checks how DialogManager reads dialogs from JSON text. StartDialog parses the text and puts the
 * dialog at the back of a stash, or logs a warning and adds nothing when a member has the wrong
 * kind. A missing member is not damage and keeps its default. No world step is run, so the stash
 * still holds what was started, in order.
 */
#include "interface/dialogs/dialog_manager.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace game::interface {
namespace {

// The world is declared first because the manager's object is created while the members are being
// initialised.
struct DialogsWorld {
    engine::World world;
    DialogManager& dialogs = engine::GameObject::Create("Dialogs").AddComponent<DialogManager>();
};

// A dialog text damaged in one member is logged and dropped; the dialogs around it still start.
TEST(DialogText, ADamagedTextIsLoggedAndDroppedTheOthersStillStart) {
    struct Case {
        const char* name;
        const char* text;
        const char* logged;
    };
    // Each expected message names the path to the bad value, with list positions counted from 0.
    // In the numeric actor case the first line is good and the second is not, so the path says
    // Replics[1], and the whole dialog is dropped, not just that line.
    const Case cases[] = {
        {"a number for the name", R"({"DialogName": 5})", "dialog text.DialogName: expected a string, found number"},
        {"a text for the mark", R"({"DialogName": "Bad", "SaveDialog": "yes"})",
         "dialog text.SaveDialog: expected a boolean, found string"},
        {"a numeric actor", R"({"DialogName": "Bad", "Replics": [{"Actor": "Mia", "Replica": "Hi"},
                                                              {"Actor": 7, "Replica": "Go"}]})",
         "dialog text.Replics[1].Actor: expected a string, found number"},
        {"a line that is not an object", R"({"DialogName": "Bad", "Replics": ["Hi"]})",
         "dialog text.Replics[0]: expected an object, found string"},
        {"lines that are not a list", R"({"DialogName": "Bad", "Replics": {"Actor": "Mia"}})",
         "dialog text.Replics: expected an array, found object"},
        {"a list, not a dialog", R"([{"DialogName": "Bad"}])", "dialog text: a row must be an object, found array"},
        {"not JSON", R"({"DialogName": "Bad")", "dialog text is not a dialog"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogsWorld w;
        // Starts after the manager is created, so the count below covers the three StartDialog
        // calls.
        engine::LogCapture log;
        w.dialogs.StartDialog(
            std::string(R"({"DialogName": "First", "Replics": [{"Actor": "Mia", "Replica": "Hi"}]})"));
        w.dialogs.StartDialog(std::string(c.text));
        w.dialogs.StartDialog(std::string(R"({"DialogName": "Last", "SaveDialog": true})"));
        // Three texts went in and two dialogs remain. The size is asserted before front and back
        // are read, as those need a stash that is not empty.
        ASSERT_EQ(w.dialogs.DialogsStash().size(), 2u);
        EXPECT_EQ(w.dialogs.DialogsStash().front().DialogName, "First");
        ASSERT_EQ(w.dialogs.DialogsStash().front().Replics.size(), 1u);
        EXPECT_EQ(w.dialogs.DialogsStash().front().Replics[0].Actor, "Mia");
        EXPECT_EQ(w.dialogs.DialogsStash().back().DialogName, "Last");
        EXPECT_TRUE(w.dialogs.DialogsStash().back().SaveDialog);
        // Exactly one warning means that the damaged text is reported once and that the good
        // dialogs on either side of it report nothing.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.logged));
    }
}

TEST(DialogText, MissingMembersKeepTheirDefaults) {
    DialogsWorld w;
    engine::LogCapture log;
    w.dialogs.StartDialog(std::string(R"({"DialogName": "Short", "Replics": [{"Replica": "Who said that?"}]})"));
    ASSERT_EQ(w.dialogs.DialogsStash().size(), 1u);
    const Dialog& dialog = w.dialogs.DialogsStash().front();
    EXPECT_FALSE(dialog.SaveDialog);
    ASSERT_EQ(dialog.Replics.size(), 1u);
    // A line without an Actor is kept, with an empty name, so code that shows the speaker has to
    // cope with that.
    EXPECT_EQ(dialog.Replics[0].Actor, "");
    EXPECT_EQ(dialog.Replics[0].Replica, "Who said that?");
    // Leaving a member out must stay silent; only a member that is present with the wrong kind is
    // worth a warning.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

}  // namespace
}  // namespace game::interface
