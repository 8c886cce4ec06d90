#pragma once

#include <string>
#include <string_view>

#include "app/helper/ui/RichText.h"
#include "engine/widget/Text.h"

namespace korvane {

/// Rich text whose runs are separate labels, so that the last one, such as an amount behind an icon, can be changed.
class IconText : public RichFlow {
public:
    explicit IconText(std::string_view text = {}, const RichTextOptions& options = {});

    IconText& pushText(std::string_view text, const RichTextOptions& options = {});
    /// An empty handle adds nothing.
    IconText& pushNode(Ref<Node> node);
    /// Replaces the last run, if there is one. Its colour is the markup's default.
    IconText& setRich(const std::string& markup);

private:
    Ref<Text> my_tip;
};

}  // namespace korvane
