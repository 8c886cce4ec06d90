#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvane {

struct NoticeLink {
    bool operator==(const NoticeLink&) const = default;

    std::string address;
    /// Markup.
    std::string caption;
};

/// A notice's content, taken apart.
struct NoticeText {
    /// Markup, without the links.
    std::string body;
    std::vector<NoticeLink> links;
};

/// Links are written `<a href="address">caption</a>`. What is no whole link stays in the body.
NoticeText parseNotice(std::string_view content);

}  // namespace korvane
