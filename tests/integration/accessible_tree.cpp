/*
 * Runs the separate tree reader on this process's id, sends its output to a temporary file, waits
 * for it to exit, and parses each tab-separated line into an AccessibleNode. The other functions
 * work on that flat list, where parents come before children. LastDocument cuts out the subtree of
 * the last web document. SpokenText joins names and texts with placeholders dropped. FindNode
 * looks up a node by role and name.
 */
#include "accessible_tree.h"

#include <gio/gio.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "gtk_harness.h"

namespace harness {

namespace {

// A tree of a few hundred objects takes the reader well under a second.
constexpr unsigned kReaderLimitMs = 30000;

// Splits at every tab and keeps empty fields: "a\t\tb" gives three fields, and a line without tabs
// gives one.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab = line.find('\t'); tab != std::string::npos;
         start = tab + 1, tab = line.find('\t', start)) {
        fields.push_back(line.substr(start, tab - start));
    }
    fields.push_back(line.substr(start));
    return fields;
}

// Each "*" counts as a space, runs of spaces become one, and leading or trailing spaces go: "a *
// b" gives "a b" and "*" gives "".
std::string Collapsed(const std::string& text) {
    std::string collapsed;
    for (const char c : text) {
        if (c == '*' || c == ' ') {
            if (!collapsed.empty() && collapsed.back() != ' ') {
                collapsed += ' ';
            }
        } else {
            collapsed += c;
        }
    }
    while (!collapsed.empty() && collapsed.back() == ' ') {
        collapsed.pop_back();
    }
    return collapsed;
}

}  // namespace

bool AccessibleNode::HasAttribute(const std::string& key_and_value) const {
    // Wrapping both sides in ";" matches whole entries only, so "level=1" does not match
    // "level=10".
    return (";" + attributes + ";").find(";" + key_and_value + ";") != std::string::npos;
}

std::vector<AccessibleNode> ReadAccessibleTree() {
    char path[] = "/tmp/accessible-tree-XXXXXX";
    const int output = mkstemp(path);
    if (output < 0) {
        ADD_FAILURE() << "no file for the reader's output";
        return {};
    }
    const std::string pid = std::to_string(getpid());
    const char* argv[] = {READ_ACCESSIBLE_TREE, pid.c_str(), nullptr};
    GPid reader = 0;
    GError* error = nullptr;
    struct Outcome {
        bool done = false;
        int status = -1;
    } outcome;
    // DO_NOT_REAP_CHILD leaves the exit status for the child watch below; the reader's standard
    // output is the temporary file, so this process's copy of the descriptor can be closed right
    // after.
    const bool started = g_spawn_async_with_fds(nullptr, const_cast<char**>(argv), nullptr,
                                                G_SPAWN_DO_NOT_REAP_CHILD, nullptr, nullptr,
                                                &reader, -1, output, -1, &error);
    close(output);
    if (!started) {
        ADD_FAILURE() << "the reader did not start: " << error->message;
        g_clear_error(&error);
        std::remove(path);
        return {};
    }
    g_child_watch_add(
        reader,
        [](GPid child, gint status, gpointer data) {
            auto* outcome = static_cast<Outcome*>(data);
            outcome->status = status;
            outcome->done = true;
            g_spawn_close_pid(child);
        },
        &outcome);
    // The watch callback writes into outcome on this stack; after a kill, the second wait makes
    // sure the callback has run before this frame returns.
    const bool ended = WaitUntil([&outcome] { return outcome.done; }, kReaderLimitMs);
    if (!ended) {
        kill(reader, SIGKILL);
        WaitUntil([&outcome] { return outcome.done; });
    }
    EXPECT_TRUE(ended) << "the reader did not finish";
    EXPECT_TRUE(g_spawn_check_wait_status(outcome.status, nullptr)) << "the reader failed";
    std::vector<AccessibleNode> nodes;
    std::ifstream lines(path);
    for (std::string line; std::getline(lines, line);) {
        const std::vector<std::string> fields = Fields(line);
        // The reader writes seven fields: depth, role, name, text, value, attributes and locale.
        if (fields.size() != 7) {
            ADD_FAILURE() << "a line the reader should not write: " << line;
            continue;
        }
        nodes.push_back({std::atoi(fields[0].c_str()), fields[1], fields[2], fields[3], fields[4],
                         fields[5], fields[6]});
    }
    std::remove(path);
    return nodes;
}

std::vector<AccessibleNode> LastDocument(const std::vector<AccessibleNode>& tree) {
    std::vector<AccessibleNode> document;
    // Scans backwards for the last "document web". Its subtree is the run of following nodes that
    // are deeper than it: with the document at depth 2 followed by depths 3, 4 and 2, the result
    // is the document and the next two nodes.
    for (std::size_t at = tree.size(); at-- > 0;) {
        if (tree[at].role != "document web") {
            continue;
        }
        document.push_back(tree[at]);
        for (std::size_t inside = at + 1;
             inside < tree.size() && tree[inside].depth > tree[at].depth; ++inside) {
            document.push_back(tree[inside]);
        }
        break;
    }
    return document;
}

std::string SpokenText(const std::vector<AccessibleNode>& nodes) {
    std::string spoken;
    for (const AccessibleNode& node : nodes) {
        // For each node the name comes before the text; a part that collapses to nothing adds no
        // separator.
        for (const std::string* part : {&node.name, &node.text}) {
            const std::string words = Collapsed(*part);
            if (!words.empty()) {
                spoken += (spoken.empty() ? "" : " ") + words;
            }
        }
    }
    return spoken;
}

const AccessibleNode* FindNode(const std::vector<AccessibleNode>& nodes, const std::string& role,
                               const std::string& name) {
    for (const AccessibleNode& node : nodes) {
        if (node.role == role && node.name == name) {
            // The pointer points into nodes and stays valid only while that vector is unchanged.
            return &node;
        }
    }
    return nullptr;
}

}  // namespace harness
