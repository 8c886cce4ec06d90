#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/module/result/FailureScreen.h"

namespace korvane {

/// A defeat that cannot be replayed, told in up to two lines: the gains, and the powers or a tip.
class ContestFailure : public FailureScreen {
protected:
    struct Report {
        std::optional<int> coins;
        std::optional<int> merit;
        bool gains_caption = true;
        /// The player's, to be shown beside the recommended one.
        std::optional<std::int64_t> power;
        std::string tip;
    };

    explicit ContestFailure(int pass_id);

    void showReport(const Report& report);

    int recommended = 0;

private:
    void addFigure(std::vector<Ref<Node>>& line, std::string_view caption, std::string_view label,
                   std::optional<std::int64_t> value);
    void centre(const std::vector<Ref<Node>>& line, bool only_line);
};

}  // namespace korvane
