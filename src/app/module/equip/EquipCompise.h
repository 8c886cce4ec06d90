#pragma once

#include <vector>

#include "app/component/RecordView.h"
#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/protobuf/config/Reward.pb.h"

namespace korvane {

/// Turns fragments into the pieces of one slot, from blue to purple: a row each with the fragments owned and needed,
/// a button to compose and one to the ways of obtaining the fragment. It stands in the slot panel's place, which the
/// back button, or a tap on its mask, brings back.
class EquipCompise : public PopupLayer {
public:
    /// `on_close` is told when a tap on the mask closes it, and puts the slot panel back in its place.
    EquipCompise(int index, Answer<void()> on_close);

    struct Piece {
        int item_id = 0;
        /// 0 when no fragment composes into it.
        int fragment_id = 0;
    };

protected:
    void onEnter() override;
    void onPopClose() override;

private:
    void fillRow(Widget& row, const Piece& piece);
    void onBtnOpen(int fragment_id, Ref<Widget> button);
    void onBtnScene(int fragment_id);
    void onSellResp(const ConfigMsg_pb::MissionRewardList& rewards, const int& fragment_id);

    int index;
    Answer<void()> on_close;
    Ref<RecordView<Piece>> list;
    Request<ConfigMsg_pb::MissionRewardList, int> combo;
};

}  // namespace korvane
