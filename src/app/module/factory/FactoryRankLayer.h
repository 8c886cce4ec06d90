#pragma once

#include <cstdint>
#include <string>

#include "app/component/RecordView.h"
#include "app/component/TabControl.h"
#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/helper/links/FactoryArgs.h"
#include "app/protobuf/logic/Factory.pb.h"

namespace korvane {

/// The raid records as the server keeps them, the defences at the first tab and the raids at the second: the
/// result, the opponent, how long ago, and what was taken or lost. A lost defence offers its revenge once.
class FactoryRankLayer : public PopupLayer {
public:
    explicit FactoryRankLayer(FactoryRankArgs args = {});

protected:
    void onEnter() override;

private:
    using Rows = RecordView<LogicMsg_pb::FactoryBattleRecord>;
    void onRecords(const LogicMsg_pb::FactoryBattleRecordList& list);
    void fillRow(Widget& row, const LogicMsg_pb::FactoryBattleRecord& record) const;

    Ref<TabControl> tabs;
    Ref<Rows> list_protect;
    Ref<Rows> list_battle;
    Request<LogicMsg_pb::FactoryBattleRecordList> records;
};

}  // namespace korvane
