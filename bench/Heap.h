#pragma once

#include <fstream>

#include <malloc.h>
#include <unistd.h>

namespace bench {

/// The heap in use by the whole process, so the sandbox's counts too.
inline double heapKilobytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

/// What the whole process holds in memory, after the heap has handed back what it can.
inline double residentMegabytes() {
    malloc_trim(0);
    double total_pages = 0;
    double resident_pages = 0;
    std::ifstream("/proc/self/statm") >> total_pages >> resident_pages;
    return resident_pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

}  // namespace bench
