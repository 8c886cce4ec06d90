#pragma once

#include <functional>
#include <optional>

#include "app/component/RecordView.h"
#include "app/face/PopupLayer.h"
#include "app/global/Record.h"
#include "app/protobuf/logic/Item.pb.h"

namespace korvane {

/// The player's item stacks, one of which a chat line shows to everyone, as the bag holds them.
class ChatItems : public PopupLayer {
public:
    using Stack = Record<LogicMsg_pb::ItemInfo>;
    using Stacks = RecordView<Stack>;

    explicit ChatItems(Answer<void(const LogicMsg_pb::ItemInfo&)> callback);

    void effectShow();

protected:
    void onPopClose() override { hide(); }

private:
    void onBtnOk();
    void showEmpty();

    Answer<void(const LogicMsg_pb::ItemInfo&)> callback;
    Ref<Widget> panel;
    Ref<Stacks> grid;
    std::optional<std::int64_t> selected;
};

}  // namespace korvane
