#pragma once

#include <string>

#include "app/helper/links/ArsenalArgs.h"
#include "app/protobuf/logic/Arsenal.pb.h"
#include "app/system/PopupLayer.h"
#include "app/system/Request.h"

namespace engine {
class ListView;
}

namespace korvane {

/// A pet's talents: lock single ones, wash the others into a set that waits, and keep or drop that set.
class PetTalent : public PopupLayer {
public:
    explicit PetTalent(PetTalentArgs args);

    /// The colour tag of a talent's quality and the name of its grade.
    static std::string getPinJieByQuality(int quality);
    /// The talent's text: its value filled into the row's format, hundredths as a percentage.
    static std::string talentText(const LogicMsg_pb::PetTalent& talent);
    /// Whether the n-th row (from 1) waits for a higher quality of the pet.
    static bool isClosedRow(int pet_quality, int row);

private:
    void updateUI();
    void fillList(Ref<ListView> list, const google::protobuf::RepeatedPtrField<LogicMsg_pb::PetTalent>& talents,
                  bool tappable);
    void onBtnXiLian(Ref<Widget> button);
    void onLock(const LogicMsg_pb::PetTalent& talent);
    void onWashResp(const LogicMsg_pb::PetInfo& pet);
    void onKeptResp(const LogicMsg_pb::PetInfo& pet);
    void onBack();

    std::function<void()> on_close;
    LogicMsg_pb::PetInfo pet;
    int wash_item_id = 0;
    int wash_item_num = 0;
    /// Where both views stand when nothing waits.
    std::pair<double, double> home;
    Ref<Node> wash_view;
    Ref<Node> result_view;
    Request<LogicMsg_pb::PetInfo> wash;
    Request<LogicMsg_pb::PetInfo> save;
    Request<LogicMsg_pb::PetInfo> lock;
};

}  // namespace korvane
