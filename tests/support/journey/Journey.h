#pragma once

#include "tests/support/base/RuntimeTest.h"
#include "tests/support/journey/Game.h"
#include "tests/support/kit/Languages.h"

namespace support {

/// A test that plays the whole game: `player` acts, and `sandbox` is the server. Any report to the error hook fails
/// it. For other options, derive a fixture: `struct PhoneJourney : Journey { PhoneJourney() : Journey({...}) {} };`.
class Journey : public testing::Test, private CapturedLog, public Game {
protected:
    explicit Journey(GameOptions options = {}) : Game(std::move(options)) {}

    /// The client's and the sandbox's log so far. It is printed when the test fails.
    const std::vector<std::string>& logLines() const { return lines; }

    void TearDown() override {
        for (const auto& report : errors.reports) ADD_FAILURE() << report.message << '\n' << report.stack_trace;
        if (!HasFailure()) return;
        for (const auto& line : lines) fmt::print("{}\n", line);
    }
};

/// Runs each test once in Chinese and once in English:
/// `INSTANTIATE_TEST_SUITE_P(, MyJourney, support::kBothLanguages, support::languageName);`
class BilingualJourney : public testing::WithParamInterface<const char*>, public Journey {
protected:
    explicit BilingualJourney(GameOptions options = {}) : Journey(inLanguage(std::move(options))) {}

    void snapshot(std::string_view name) { player.snapshot(fmt::format("{}-{}", name, GetParam())); }

private:
    static GameOptions inLanguage(GameOptions options) {
        options.language = GetParam();
        return options;
    }
};

/// One of the four looks that the gallery pictures: the narrowest and the widest screen, in either language.
struct Look {
    const char* language;
    engine::Size size;
};
/// `INSTANTIATE_TEST_SUITE_P(, MyJourney, support::kFourLooks, support::lookName);`
inline const auto kFourLooks =
    testing::Values(Look{"zh", {960, 640}}, Look{"en", {960, 640}}, Look{"zh", {1136, 640}}, Look{"en", {1136, 640}});
inline std::string lookName(const testing::TestParamInfo<Look>& look) {
    return fmt::format("{}x{}_{}", look.param.size.width, look.param.size.height, look.param.language);
}

}  // namespace support

// Journeys are written `TEST_F(Journey, ...)` in any file.
using support::BilingualJourney;
using support::Journey;
