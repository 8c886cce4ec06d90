#pragma once

#include <string_view>

#include "app/module/result/ResultScreen.h"

namespace korvane {

/// A screen with three stars over their conditions, and a panel that comes down below them.
class StarScreen : public ResultScreen {
protected:
    struct StarTiming {
        double first = 1;
        double interval = 0.5;
    };

    /// `stars` and `panel` are the paths of the stars' parent and of the panel.
    StarScreen(std::string_view layout, std::string_view stars, std::string_view panel);

    void raiseBanner();
    void showRating(const ResultRow& row, int pass_id, const StarTiming& timing);
    void showFigures(const ResultRow& row);
    void shake(double amplitude);

    Ref<Node> star_page;
    Ref<Node> battle_res_down;

private:
    static constexpr int kStars = 3;

    /// The conditions that were met come first, so that each stands under a lit star.
    void setConditionTxt(int pass_id, int star_status);
    void dropStar(Ref<Node> star, double delay);
};

}  // namespace korvane
