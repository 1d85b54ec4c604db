/*
 * Answers link questions by scanning NodeLinks; the separate Links list plays no part.
 */
#include "city/traffic/node.h"

namespace game::city {

std::vector<Node*> Node::GetLinkedNodesList() const {
    std::vector<Node*> result;
    result.reserve(NodeLinks.size());
    // An unset link adds a null, which keeps the result's indexes equal to those of NodeLinks.
    for (const NodeLink& link : NodeLinks) result.push_back(link.Link.Get());
    return result;
}

float Node::GetSpaceLineWidthToNode(const Node* toNode) const {
    for (const NodeLink& link : NodeLinks)
        if (link.Link.Get() == toNode) return link.SpacerLineWidth;
    return 0;
}

}  // namespace game::city
