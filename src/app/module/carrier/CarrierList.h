#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/component/UnitCarousel.h"
#include "app/face/Request.h"
#include "app/global/UnitElements.h"
#include "app/helper/links/ArsenalArgs.h"
#include "app/protobuf/logic/Arsenal.pb.h"
#include "engine/scene/Layer.h"

namespace korvane {

/// Every carrier of the table, owned or not, one to a page of a carousel. It browses, picks one for a line-up, or
/// shows another player's carriers without offering anything.
class CarrierList : public Layer {
public:
    using Pick = Answer<void(std::int64_t carrier_id)>;

    CarrierList(Pick on_pick, bool is_other);
    /// For a host outside the carrier screen.
    explicit CarrierList(CarrierRosterArgs args) : CarrierList(nullptr, args.other) {}

protected:
    void onEnter() override;

private:
    void createPages();
    void updatePageItem(int place);
    void syncCurrentItem();
    void syncOwned(const CarrierElement& page);
    void syncUnowned(const CarrierElement& page);
    /// Makes every page anew from the carriers and the pieces held, as it follows both.
    void updatePages();
    const CarrierElement* current() const;
    CarrierElement elementOf(int carrier_id) const;

    void onCarrierClick(int place);
    void onBtnOk(Ref<Widget> button);
    void onBtnStarUp();
    void onBtnEnhance();
    void onBtnDetail();
    void onBtnSkill();
    void onCarrierMakeResp(const LogicMsg_pb::CarrierInfo& carrier, const int& carrier_id);
    void onStarUpCallback(std::int64_t carrier_id);
    void checkGuide();

    Pick on_pick;
    bool is_other;
    bool is_pick;
    Ref<Node> root;
    std::optional<UnitCarousel> roster;
    /// By place in the roster.
    std::vector<CarrierElement> pages;
    Request<LogicMsg_pb::CarrierInfo, int> make_request;
    Request<> piece_list;
};

}  // namespace korvane
