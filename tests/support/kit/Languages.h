/*
 * Runs parameterized suites in both languages, with the language code as the test's suffix.
 */
#pragma once

#include <string>

#include <gtest/gtest.h>

namespace support {

inline const auto kBothLanguages = testing::Values("zh", "en");
inline std::string languageName(const testing::TestParamInfo<const char*>& info) {
    return info.param;
}

}  // namespace support
