/*
 * Reports the use of an empty `Record`, naming its type.
 */
#include "app/global/Record.h"

#include "app/Prelude.h"

namespace korvane {

void failMissingRecord(const std::type_info& type) {
    fail("no such {} is held", demangle(type.name()));
}

}  // namespace korvane
