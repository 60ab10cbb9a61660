/*
 * Reads /proc to gather a process with its descendants and to sum figures over them.
 * ChildrenByParent snapshots each process's parent from its stat file, and ProcessTree walks that
 * snapshot outward from the root. Each figure rebuilds the tree and then reads one /proc file per
 * member. A member that exits meanwhile yields an empty field list or an unreadable file, and so
 * adds nothing.
 */
#include "process_tree.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

namespace {

// The fields of /proc/PID/stat after the command name, which may itself hold spaces.
std::vector<std::string> StatFieldsAfterName(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    const std::string line((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    // The name sits inside parentheses and may itself contain ')', so the last ')' marks its end.
    const auto name_end = line.rfind(')');
    if (name_end == std::string::npos) {
        return {};
    }
    std::istringstream rest(line.substr(name_end + 1));
    return {std::istream_iterator<std::string>(rest), std::istream_iterator<std::string>()};
}

// Field numbers of proc(5), counted from the state field (field 3) as 0.
constexpr std::size_t kParentField = 1;
// utime and stime are fields 14 and 15 of proc(5); counted from field 3 as 0, they become 11 and
// 12.
constexpr std::size_t kUserTimeField = 11;
constexpr std::size_t kSystemTimeField = 12;

std::multimap<pid_t, pid_t> ChildrenByParent() {
    std::multimap<pid_t, pid_t> children;
    DIR* proc = opendir("/proc");
    if (proc == nullptr) {
        return children;
    }
    while (const dirent* entry = readdir(proc)) {
        char* end = nullptr;
        // Only all-digit entry names are processes; "self" leaves end at the start, and a name
        // like "1x" stops short of the end.
        const long pid = std::strtol(entry->d_name, &end, 10);
        if (end == entry->d_name || *end != '\0') {
            continue;
        }
        const auto fields = StatFieldsAfterName(static_cast<pid_t>(pid));
        if (fields.size() > kParentField) {
            children.emplace(static_cast<pid_t>(std::atol(fields[kParentField].c_str())),
                             static_cast<pid_t>(pid));
        }
    }
    closedir(proc);
    return children;
}

}  // namespace

std::vector<pid_t> ProcessTree(pid_t root) {
    const auto children = ChildrenByParent();
    std::vector<pid_t> tree{root};
    // The tree grows while it is walked, so an index is used because push_back invalidates
    // iterators. Each child is appended and visited later, giving breadth-first order with the
    // root first.
    for (std::size_t at = 0; at < tree.size(); ++at) {
        const auto [first, last] = children.equal_range(tree[at]);
        for (auto child = first; child != last; ++child) {
            tree.push_back(child->second);
        }
    }
    return tree;
}

double ProcessTreeCpuMs(pid_t root) {
    // The times are in clock ticks; at 100 ticks per second, each tick is 10 ms.
    const double ms_per_tick = 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
    double total = 0;
    for (const pid_t pid : ProcessTree(root)) {
        const auto fields = StatFieldsAfterName(pid);
        if (fields.size() > kSystemTimeField) {
            total += (std::atof(fields[kUserTimeField].c_str()) +
                      std::atof(fields[kSystemTimeField].c_str())) *
                     ms_per_tick;
        }
    }
    return total;
}

namespace {

// One "Name:   N kB" field of a process's smaps_rollup; 0 once the process is gone.
long RollupField(pid_t pid, const std::string& field) {
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string line;
    while (std::getline(rollup, line)) {
        // rfind from position 0 is a prefix test; atol skips the spaces after the field name and
        // stops at " kB".
        if (line.rfind(field, 0) == 0) {
            return std::atol(line.c_str() + field.size());
        }
    }
    return 0;
}

long SumOfRollupField(pid_t root, const std::string& field) {
    long total = 0;
    for (const pid_t pid : ProcessTree(root)) {
        total += RollupField(pid, field);
    }
    return total;
}

std::string CommandName(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    std::getline(file, name);
    return name;
}

}  // namespace

long ProcessTreePssKb(pid_t root) {
    return SumOfRollupField(root, "Pss:");
}

std::vector<ProcessPss> ProcessTreePssByProcess(pid_t root) {
    std::vector<ProcessPss> members;
    for (const pid_t pid : ProcessTree(root)) {
        members.push_back({pid, CommandName(pid), RollupField(pid, "Pss:")});
    }
    return members;
}

namespace {

bool IsMappingHeader(const std::string& line) {
    // A header begins with a lowercase hex start address directly followed by '-'; field lines
    // such as "Pss:" fail because their first non-hex character is not the dash.
    const auto dash = line.find('-');
    return dash != std::string::npos && dash > 0 &&
           line.find_first_not_of("0123456789abcdef") == dash;
}

// The path of a mapping header line of smaps ("start-end perms offset dev inode path"), or ""
// for an anonymous mapping. The path may hold spaces, so it is everything after the inode.
std::string MappedPath(const std::string& header) {
    std::istringstream fields(header);
    std::string skipped;
    // Skips the address range, permissions, offset, device and inode.
    for (int field = 0; field < 5; ++field) {
        fields >> skipped;
    }
    std::string path;
    std::getline(fields >> std::ws, path);
    return path;
}

long MappedFilesPssKb(pid_t pid, const std::vector<std::string>& path_parts) {
    std::ifstream smaps("/proc/" + std::to_string(pid) + "/smaps");
    std::string line;
    bool counted = false;
    long total = 0;
    // counted carries over from a header to the field lines below it until the next header, so a
    // mapping's Pss is added only when its path matched a part.
    while (std::getline(smaps, line)) {
        if (IsMappingHeader(line)) {
            const std::string path = MappedPath(line);
            counted = std::any_of(path_parts.begin(), path_parts.end(), [&](const auto& part) {
                return path.find(part) != std::string::npos;
            });
        } else if (counted && line.rfind("Pss:", 0) == 0) {
            // The prefix includes the colon, so lines such as "Pss_Dirty:" are not counted; 4
            // skips "Pss:".
            total += std::atol(line.c_str() + 4);
        }
    }
    return total;
}

}  // namespace

long ProcessTreeMappedFilesPssKb(pid_t root, const std::vector<std::string>& path_parts) {
    long total = 0;
    for (const pid_t pid : ProcessTree(root)) {
        total += MappedFilesPssKb(pid, path_parts);
    }
    return total;
}

long ProcessTreeAnonymousKb(pid_t root) {
    return SumOfRollupField(root, "Pss_Anon:");
}
