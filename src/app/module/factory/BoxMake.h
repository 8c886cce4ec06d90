#pragma once

#include <array>
#include <string>

#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/helper/links/FactoryArgs.h"
#include "app/protobuf/logic/Factory.pb.h"
#include "engine/base/Scheduler.h"
#include "engine/widget/Panel.h"

namespace korvane {

/// The make pop-up: the four ores to put in, each 100 to the smaller of 9999 and the player's stock, dragged up a
/// column or typed. It stays open when the server refuses the make.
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
    void onDrag(int column, const TouchEvent& touch);
    void onMade(const LogicMsg_pb::FactoryInfo& info);

    BoxMakeArgs args;
    Ref<Panel> root;
    std::array<int, 4> amounts{100, 100, 100, 100};
    std::array<std::string, 4> last_read;
    Timer reading;
    Request<LogicMsg_pb::FactoryInfo> make;
};

}  // namespace korvane
