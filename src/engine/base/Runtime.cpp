/*
 * Keeps the one live Runtime in a file-level pointer that its constructor sets and its destructor
 * clears.
 */
#include "engine/base/Runtime.h"

#include "engine/base/Error.h"

namespace engine {
namespace {

Runtime* current = nullptr;

}  // namespace

Runtime::Runtime(const Clock& clock, TimeZone zone, std::uint64_t seed, const Path& data_folder)
    : clock(clock), zone(zone), data_folder(data_folder), random(seed), storage(data_folder / "storage.json") {
    // A throw here skips the destructor, so the pointer still names the first runtime.
    if (current) fail("a runtime exists already");
    files.append(resourceFolder());
    current = this;
}

Runtime::~Runtime() {
    current = nullptr;
}

Runtime& runtime() {
    if (!current) fail("there is no runtime");
    return *current;
}

}  // namespace engine
