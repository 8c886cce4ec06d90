#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/component/RecordView.h"
#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/helper/links/ArsenalArgs.h"
#include "app/protobuf/logic/Arsenal.pb.h"
#include "engine/widget/Bar.h"

namespace korvane {

/// A pet's talents: lock single ones, wash the others into a set that waits, and keep or drop that set.
class PetTalent : public PopupLayer {
public:
    using Talents = RecordView<LogicMsg_pb::PetTalent>;

    explicit PetTalent(PetTalentArgs args);

    /// The colour tag of a talent's quality and the name of its grade.
    static std::string getPinJieByQuality(int quality);
    /// The talent's text: its value filled into the row's format, hundredths as a percentage.
    static std::string talentText(const LogicMsg_pb::PetTalent& talent);
    /// Whether the n-th row (from 1) waits for a higher quality of the pet.
    static bool isClosedRow(int pet_quality, int row);
    /// The rows of a list of talents, in its order.
    static std::vector<LogicMsg_pb::PetTalent> rows(const LogicMsg_pb::PetTalentList& list);

private:
    /// The pet shown, as the pet manager holds it.
    const LogicMsg_pb::PetInfo& pet() const;
    void placeLuckBar();
    void updateUI();
    /// Both views where they stand while nothing waits, or apart while a washed set waits.
    void placeViews(bool waiting);
    /// The talent's row, numbered from 1.
    void fillTalent(Widget& cell, const LogicMsg_pb::PetTalent& talent, int row) const;
    void onBtnXiLian(Ref<Widget> button);
    void onLock(const LogicMsg_pb::PetTalent& talent);
    void onPetResp(const LogicMsg_pb::PetInfo& pet);
    void onBack();

    Answer<void()> on_close;
    std::int64_t pet_id = 0;
    /// Whether the views stand apart for a washed set; empty before the first redraw.
    std::optional<bool> views_apart;
    int wash_item_id = 0;
    int wash_item_num = 0;
    /// Where both views stand when nothing waits.
    std::pair<double, double> home;
    Ref<Node> wash_view;
    Ref<Node> result_view;
    Ref<Bar> luck;
    /// The pet's talents, which lock at a tap while no wash waits, and the washed set that waits.
    Ref<Talents> talents;
    Ref<Talents> washed;
    Request<LogicMsg_pb::PetInfo> wash;
    Request<LogicMsg_pb::PetInfo> save;
    Request<LogicMsg_pb::PetInfo> lock;
};

}  // namespace korvane
