#pragma once

#include <string>
#include <vector>

#include "app/component/RecordView.h"
#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/helper/links/SocialArgs.h"
#include "app/net/Reply.h"

namespace korvane {

/// One of the guild's rankings as a plain list of places, names and values: the feast's coins, the war's guilds or
/// the boss's damage this week.
class SingleRankLayer : public PopupLayer {
public:
    struct Line {
        int place = 0;
        std::string first;
        std::string second;
    };
    using Lines = RecordView<Line>;

    explicit SingleRankLayer(SingleRankArgs args);

    /// The lines of a reply to the kind's command.
    static std::vector<Line> linesOf(SingleRankArgs::Type type, const Reply& reply);

protected:
    void onEnter() override;

private:
    /// Asks for the kind's ranking and writes its title.
    void initLayer();
    /// One line: its place (a medal for the first three), the name and the value, on a stripe every other line.
    static void createLine(Widget& line, const Line& shown);
    void initRankList(std::vector<Line> lines);

    SingleRankArgs::Type rank_type;
    Ref<Node> root;
    Ref<Lines> list;
    Request<Reply> query;
};

}  // namespace korvane
