#include "app/module/notice/NoticeText.h"

#include <optional>

namespace korvane {
namespace {

/// Takes the text up to the first `mark`, and the mark, off the front of `rest`.
std::optional<std::string_view> takeUntil(std::string_view& rest, std::string_view mark) {
    const auto at = rest.find(mark);
    if (at == std::string_view::npos) return std::nullopt;
    const auto taken = rest.substr(0, at);
    rest.remove_prefix(at + mark.size());
    return taken;
}

std::string replaceAll(std::string_view text, std::string_view old_part, std::string_view new_part) {
    std::string result;
    while (const auto before = takeUntil(text, old_part)) result.append(*before).append(new_part);
    return result.append(text);
}

}  // namespace

NoticeText parseNotice(std::string_view content) {
    // The blank gives an empty line its height.
    const auto markup = replaceAll(replaceAll(content, "\n", "<|>"), "<|><|>", "<|> <|>");
    NoticeText text;
    std::string_view unread = markup;
    while (true) {
        auto rest = unread;
        const auto before = takeUntil(rest, "<a href=\"");
        const auto address = takeUntil(rest, "\">");
        const auto caption = takeUntil(rest, "</a>");
        if (!before || !address || !caption) break;
        text.body += *before;
        text.links.push_back({std::string(*address), std::string(*caption)});
        unread = rest;
    }
    text.body += unread;
    return text;
}

}  // namespace korvane
