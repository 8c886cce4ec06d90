/*
 * Names the mail screen, which takes no arguments.
 */
#pragma once

namespace korvane {

struct MailArgs {
    static constexpr auto kScreen = "MailLayer";
};

}  // namespace korvane
