#pragma once

namespace korvane {

struct NoticeArgs {
    static constexpr auto kScreen = "NoticeLayer";
    /// The city opened it by itself.
    bool auto_open = false;
};

}  // namespace korvane
