#pragma once

#include <cstdint>

#include "app/face/PopupLayer.h"
#include "app/protobuf/logic/Item.pb.h"

namespace korvane {

/// Two pieces for one slot side by side: the worn one, and a candidate from the bag with what it gains or loses on
/// each attribute. It only shows; the equipment screen's back button closes it.
class BagCompise : public PopupLayer {
public:
    struct Options {
        LogicMsg_pb::ItemInfo left;
        LogicMsg_pb::ItemInfo right;
        std::int64_t hero_id = 0;
    };
    explicit BagCompise(Options options);

protected:
    void onEnter() override;

private:
    Options options;
    Ref<Node> root;
};

}  // namespace korvane
