/*
 * Lays out a defeat without replay as up to two centred lines. A derived page builds a Report and
 * passes it to showReport, which collects the visible nodes of each line through addFigure and
 * hands both lines to centre. A value left unset hides its figure, and a line without nodes takes
 * no part in the layout.
 */
#include "app/module/result/ContestFailure.h"

#include "app/csv/rows/EnemyTeamRow.h"
#include "app/helper/ui/LayoutHelper.h"

namespace korvane {

ContestFailure::ContestFailure(int pass_id) : FailureScreen("BattleFaildLeiTaiSai.csb", pass_id) {
    hideRechanllege();
    // A stage without a table row leaves recommended at 0.
    if (const auto stage = csv<EnemyTeamRow>(pass_id)) recommended = stage->power();
}

void ContestFailure::showReport(const Report& report) {
    const bool gained = report.coins || report.merit;
    std::vector<Ref<Node>> gains;
    get("txt_recommend1")->visible(gained && report.gains_caption);
    if (get("txt_recommend1")->visible()) gains.push_back(get("txt_recommend1"));
    addFigure(gains, "zhangong", "txt_gongxun", report.merit);
    addFigure(gains, "coin_small", "txt_jinbi", report.coins);

    std::vector<Ref<Node>> advice;
    // The recommended power appears only beside the player's own.
    addFigure(advice, "txt_recommend2", "txt_tuijianzhanli", report.power ? std::optional(recommended) : std::nullopt);
    addFigure(advice, "txt_recommend3", "txt_curzhanli", report.power);
    get<Text>("txt_tips")->text(report.tip).visible(!report.tip.empty());
    if (!report.tip.empty()) advice.push_back(get("txt_tips"));

    centre(gains, advice.empty());
    centre(advice, gains.empty());
}

void ContestFailure::addFigure(std::vector<Ref<Node>>& line, std::string_view caption, std::string_view label,
                               std::optional<std::int64_t> value) {
    // An unset value still writes 0, but the label is hidden, so it is not seen.
    setText(get(label), value.value_or(0));
    for (const auto name : {caption, label}) {
        get(name)->visible(value.has_value());
        if (value) line.push_back(get(name));
    }
}

void ContestFailure::centre(const std::vector<Ref<Node>>& line, bool only_line) {
    if (line.empty()) return;
    helper::layout::link(helper::layout::LinkMode::Center, 0, 18, line);
    // A line that stands alone moves to the height of img_well; two lines keep their own heights.
    if (!only_line) return;
    for (const auto& node : line) node->py(get("img_well")->py());
}

}  // namespace korvane
