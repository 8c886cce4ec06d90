#pragma once

#include "app/component/RecordView.h"
#include "app/component/TabControl.h"
#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/helper/links/FactoryArgs.h"
#include "app/protobuf/logic/Factory.pb.h"

namespace korvane {

/// The boxes made, in two groups by their kind, as the server keeps them; an entry's ores can be made again.
class BoxLog : public PopupLayer {
public:
    explicit BoxLog(BoxLogArgs args);

protected:
    void onEnter() override;

private:
    using Rows = RecordView<LogicMsg_pb::MakeBoxLog>;
    void onLog(const LogicMsg_pb::MakeBoxLogList& list);
    void fillRow(Widget& row, const LogicMsg_pb::MakeBoxLog& entry);

    BoxLogArgs args;
    Ref<TabControl> tabs;
    Ref<Rows> list;
    Ref<Rows> list_cost;
    Request<LogicMsg_pb::MakeBoxLogList> log;
};

}  // namespace korvane
