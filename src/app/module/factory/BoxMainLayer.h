#pragma once

#include <array>
#include <map>

#include "app/face/Request.h"
#include "app/helper/links/FactoryArgs.h"
#include "app/protobuf/config/Reward.pb.h"
#include "app/protobuf/logic/Factory.pb.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Layer.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Panel.h"

namespace korvane {

/// The lines of the box screen: each line locked, idle, at work with its countdown, or holding a finished box to
/// open. It shows only what the session's factory record says and follows it, and asks for it again when a line's
/// time runs out and after a box is opened.
class BoxMainLayer : public Layer {
public:
    BoxMainLayer();

protected:
    void onEnter() override;

private:
    void showRecord();
    void drawLines();
    void showOres();
    void tick();
    /// The line of that index in the record.
    void onMake(int index);
    void onOpened(const ConfigMsg_pb::MissionRewardList& contents);
    void onLine(int index);
    /// A working line's fire, its box flickering under the lid and the ores on the belt; an idle one's plain box.
    void decorate(Widget& content, bool working);

    Ref<Panel> root;
    Ref<ListView> list;
    /// The lines whose run-out time has been asked about once.
    std::map<int, bool> asked;

    Request<LogicMsg_pb::FactoryInfo> info;
    Request<ConfigMsg_pb::MissionRewardList> open;
    Timer timer;
};

}  // namespace korvane
