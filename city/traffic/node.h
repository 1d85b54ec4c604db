#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game::city {

class Node;

// Authoring link of a graph node: the node it leads to and the spacer line width toward it.
struct NodeLink {
    engine::Ref<Node> Link;
    float SpacerLineWidth = 0;
};

// Authoring form of a map point placed in a scene; the maps are made from these and only the
// maps are read while playing.
class Node : public engine::Component {
public:
    using Component::Component;

    // The node of every entry of NodeLinks, in order.
    std::vector<Node*> GetLinkedNodesList() const;
    // The spacer line width of the first entry leading to toNode; 0 when none does.
    float GetSpaceLineWidthToNode(const Node* toNode) const;

    std::vector<engine::Ref<Node>> Links;
    std::vector<NodeLink> NodeLinks;
};

}  // namespace game::city
