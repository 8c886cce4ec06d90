/*
 * Sends the score box's draw again and turns the reply into what the pop-up shows. A reply can
 * hold more entries than the ten on show, so onReply splits it: the leading surplus becomes text
 * for the title and the last ten go on to redraw. showTexts drops the title when fewer than ten
 * entries are on show.
 */
#include "app/module/treasure/ScoreBoxResult.h"

#include "app/comm/Quality.h"
#include "app/config/Lang.h"
#include "app/csv/rows/ItemRow.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/config/Reward.pb.h"

namespace korvane {
namespace {

/// The entries on show; those before them are named in the title.
constexpr std::size_t kShown = 10;

}  // namespace

ScoreBoxResult::ScoreBoxResult(DrawResultArgs args)
    : BoxResult(args, false),
      score_draw(this, GameCmd_pb::PRO_SCORE_TREASURE_OPEN, &ScoreBoxResult::onReply),
      on_drawn(std::move(args.on_drawn)) {
    score_draw.onFailure([this](RequestEnd) {
        // A failed draw calls on_drawn as a reply does, so its holder hears of either outcome.
        if (on_drawn) on_drawn();
        onRefused();
    });
}

void ScoreBoxResult::showTexts() {
    BoxResult::showTexts();
    if (count() < static_cast<int>(kShown)) {
        title->hide();
        title_frame->hide();
    }
}

void ScoreBoxResult::buyAgain() {
    awaitAgain(score_draw.send(PROTO<Base_pb::Int32ID>(boxDraws(1))));
}

void ScoreBoxResult::onReply(const ConfigMsg_pb::MissionRewardList& reply) {
    if (on_drawn) on_drawn();
    auto entries = entriesOf(reply);
    const std::size_t extras = entries.size() > kShown ? entries.size() - kShown : 0;
    std::string extra_text;
    for (std::size_t i = 0; i < extras; ++i) {
        const auto item = csv<ItemRow>(entries[i].id);
        if (!item) continue;
        extra_text += fmt::format("<{}>{}*{} ", helper::logic::getQualityRichTag(item->quality()), item->name(),
                                  entries[i].count);
    }
    // Of 11 entries, extras is 1: the first is named in the title and the other ten stay.
    entries.erase(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(extras));
    title_name = LANG("SPECIALBOX_TITLE", {{"name", extra_text}});
    redraw(std::move(entries));
}

}  // namespace korvane
