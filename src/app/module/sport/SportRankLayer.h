#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "app/component/RecordView.h"
#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/protobuf/logic/Arena.pb.h"

namespace korvane {

/// The player's latest ladder fights as the server keeps them: opponent, level, power, win or loss, how long ago.
class SportRankLayer : public PopupLayer {
public:
    SportRankLayer();

protected:
    void onEnter() override;

private:
    using Rows = RecordView<LogicMsg_pb::ArenaRecord>;
    void fillRow(Widget& row, const LogicMsg_pb::ArenaRecord& record);

    Ref<Rows> list_rank;
    Ref<Node> empty_note;
    /// The records whose opponent's hero has no row, told once each though their rows are filled again on scrolling.
    std::set<std::int64_t> told_unknown;
    Request<LogicMsg_pb::ArenaRecordList> records;
};

}  // namespace korvane
