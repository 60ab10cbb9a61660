// Figures of a process together with every process descended from it (for the program: its
// web and network processes).
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// The process and all its descendants alive now.
std::vector<pid_t> ProcessTree(pid_t root);

// Proportional set size, in kilobytes, summed over the process tree's live members: each
// process's share of the memory it maps, so pages shared between them are counted once.
long ProcessTreePssKb(pid_t root);

struct ProcessPss {
    pid_t pid = 0;
    std::string name;  // the command name the kernel keeps (/proc/PID/comm), at most 15 bytes
    long pss_kb = 0;
};

// The same set size, process by process, in the order ProcessTree gives: the root first.
std::vector<ProcessPss> ProcessTreePssByProcess(pid_t root);

// The part of that set size held by mappings of files whose path contains any of the given
// parts, summed over the tree's live members.
long ProcessTreeMappedFilesPssKb(pid_t root, const std::vector<std::string>& path_parts);

// The anonymous part of that set size: the memory the processes allocated themselves, which,
// unlike their share of mapped files, does not change when other programs map the same files.
long ProcessTreeAnonymousKb(pid_t root);

// User plus system CPU time, in milliseconds, used so far by the process tree's live members.
double ProcessTreeCpuMs(pid_t root);
