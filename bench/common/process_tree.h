// Figures of a process together with every process descended from it (for the program: its
// web and network processes).
#pragma once

#include <sys/types.h>

#include <vector>

// The process and all its descendants alive now.
std::vector<pid_t> ProcessTree(pid_t root);

// Proportional set size, in kilobytes, summed over the process tree's live members: each
// process's share of the memory it maps, so pages shared between them are counted once.
long ProcessTreePssKb(pid_t root);

// The anonymous part of that set size: the memory the processes allocated themselves, which,
// unlike their share of mapped files, does not change when other programs map the same files.
long ProcessTreeAnonymousKb(pid_t root);

// User plus system CPU time, in milliseconds, used so far by the process tree's live members.
double ProcessTreeCpuMs(pid_t root);
