#pragma once

#include <cstdint>

#include "app/face/Request.h"
#include "app/module/potential/PotentialPayLayer.h"

namespace engine {
class Image;
}

namespace korvane {

/// The super node of a layer: the quality and passive skill that its break gives, and the price. A good break makes
/// way for the result pop-up.
class PotentialSuper : public PotentialPayLayer {
public:
    struct Args {
        Answer<void(int node_id, int level)> on_level;
        Answer<void()> on_close;
        /// When the result pop-up closes.
        Answer<void()> on_break;
        std::int64_t hero_id = 0;
        int potential_id = 0;
        int node_id = 0;
    };

    explicit PotentialSuper(Args args);

    /// The quality frame of a hero holding the hero's head.
    static Ref<Image> heroFrame(std::int64_t hero_id, int quality);

protected:
    void onEnter() override;
    void onPopClose() override;
    /// Every item opens its ways here, also one that the player has enough of.
    void onItemTap(const CostEntry& item) override { openWays(item, true); }

private:
    void refreshPrice();
    void onBtnUp(Ref<Widget> button);
    void onBreakResp();

    Args args;
    Ref<Panel> root;
    /// "money" or "point": the currency that the price shows.
    bool price_in_money = false;
    double power_before = 0;
    Request<> request;
};

}  // namespace korvane
