// Reading this process's windows as a screen reader does: through the accessibility bus, by a
// reader of its own process, while this one goes on answering the bus from its main loop.
#pragma once

#include <string>
#include <vector>

namespace harness {

struct AccessibleNode {
    int depth = 0;
    std::string role;
    std::string name;
    std::string text;   // the placeholder of an embedded child written as "*"
    std::string value;  // "now/min/max" for objects with a value
    std::string attributes;
    std::string locale;

    bool HasAttribute(const std::string& key_and_value) const;
};

// Every accessible object of this process, parents before children, children in order; empty
// when the reader could not find the process on the bus.
std::vector<AccessibleNode> ReadAccessibleTree();

// The objects of the last web document in `tree`, the document itself first.
std::vector<AccessibleNode> LastDocument(const std::vector<AccessibleNode>& tree);

// What a screen reader can say of the objects, in order: each one's name and text, the
// placeholders of embedded children left out.
std::string SpokenText(const std::vector<AccessibleNode>& nodes);

// The first object with this role and name; null without one.
const AccessibleNode* FindNode(const std::vector<AccessibleNode>& nodes, const std::string& role,
                               const std::string& name);

}  // namespace harness
