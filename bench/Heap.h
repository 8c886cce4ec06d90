#pragma once

#include <malloc.h>

namespace bench {

/// The heap in use by the whole process, so the sandbox's counts too.
inline double heapKilobytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

}  // namespace bench
