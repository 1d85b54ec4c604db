#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "missions/quests/qwest.h"

namespace game::missions {

// The quests of one text, in text order; they own each other's tasks and links.
using QwestList = std::vector<std::shared_ptr<Qwest>>;

// The shipped quest text: the quest list as the profile's JSON utility writes it, a graph of
// records with shared objects written once ("$id") and referred to after ("$ref").
//
// Reading resolves "$type" against the closed set of quest and task classes only; an unknown
// name, a "$ref" to no object, a value of the wrong form or an object that no list owns makes
// the whole text unreadable.
class QwestText {
public:
    // The "$type" of the wrapped list, as the authoring tool writes it.
    static constexpr const char* ListTag = "System.Collections.Generic.List`1[Game.GlobalComponent.Qwest.Qwest]";

    // The quests of a wrapped ({"$content": [...]}) or bare array text; nullopt and one error
    // line when the text is unreadable.
    static std::optional<QwestList> Read(std::string_view text);
    // The quests of the text, or none when it is unreadable (the error is logged).
    static QwestList Load(std::string_view text);
    // The wrapped text of the list, in one line.
    static std::string Write(const QwestList& quests);
};

}  // namespace game::missions
