#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "tests/support/sandbox/TestSandbox.h"

namespace support {

/// What the signed-in player holds, as the sandbox's record has it, beside what the screens in sight say of it.
/// Each check throws, saying what a screen read and what it should read.
class Ledger {
public:
    explicit Ledger(TestSandbox& sandbox) : sandbox(sandbox) {}

    /// Notes what the player holds of every item, the currencies included, for the gains to count from.
    void mark();
    /// The counters of every top bar in sight follow the record.
    void expectTopBars();
    /// Every gift pop-up in sight lists what the record gained since the mark.
    void expectGifts();
    /// The list at `target` shows each item once, with what the record gained of it since the mark.
    void expectGained(std::string_view target);

private:
    std::string account() const;
    std::map<int, std::int64_t> holdings();

    TestSandbox& sandbox;
    std::map<int, std::int64_t> marked;
};

}  // namespace support
