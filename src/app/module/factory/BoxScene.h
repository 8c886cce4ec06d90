#pragma once

#include <array>
#include <map>

#include "app/helper/links/FactoryArgs.h"
#include "app/protobuf/config/Reward.pb.h"
#include "app/protobuf/logic/Factory.pb.h"
#include "app/system/PopupLayer.h"
#include "app/system/Request.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Layer.h"
#include "engine/widget/Panel.h"

namespace korvane {

/// The box-making lines of the factory's main building: each line locked, idle, at work with its countdown, or
/// holding a finished box to open. It shows only what the server's factory record says, and asks for it again when
/// a line's time runs out and after a box is opened.
class BoxScene : public Layer {
public:
    explicit BoxScene(BoxArgs args);

protected:
    void onEnter() override;

private:
    void onFactoryInfo(const LogicMsg_pb::FactoryInfo& info);
    void onLinesChanged(const LogicMsg_pb::FactoryInfo& info);
    void drawLines();
    void showOres();
    void tick();
    void onMake(const LogicMsg_pb::ProductLine& line);
    void onOpened(const ConfigMsg_pb::MissionRewardList& contents);
    void onLine(const LogicMsg_pb::ProductLine& line);

    Ref<Panel> root;
    int main_level = 0;
    std::map<int, LogicMsg_pb::ProductLine> lines;
    /// The lines whose run-out time has been asked about once.
    std::map<int, bool> asked;

    Request<LogicMsg_pb::FactoryInfo> info;
    Request<LogicMsg_pb::FactoryInfo> make;
    Request<ConfigMsg_pb::MissionRewardList> open;
    Timer timer;
};

/// The make pop-up: the four ores to put in, each 100 to the smaller of 9999 and the player's stock.
class BoxMake : public PopupLayer {
public:
    explicit BoxMake(BoxMakeArgs args);

    /// Shows four amounts as they are, from the make log.
    void setNeedNum(const std::array<int, 4>& amounts);

protected:
    void onEnter() override;

private:
    void readInputs();
    void showAmount(int column);

    BoxMakeArgs args;
    Ref<Panel> root;
    std::array<int, 4> amounts{100, 100, 100, 100};
    std::array<std::string, 4> last_read;
    Timer reading;
};

}  // namespace korvane
