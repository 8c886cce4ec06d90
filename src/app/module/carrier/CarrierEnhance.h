#pragma once

#include <map>
#include <memory>
#include <optional>

#include "app/component/DrawnRecord.h"
#include "app/csv/rows/CarrierRow.h"
#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/helper/links/ArsenalArgs.h"

namespace korvane {

class LongToucher;

/// Raises a carrier's level with carrier energy or diamonds, a held button repeating it, and shows how far it has come
/// towards its next quality, which it opens once the level has reached it.
class CarrierEnhance : public PopupLayer {
public:
    explicit CarrierEnhance(CarrierEnhanceArgs args);
    ~CarrierEnhance() override;

    /// The level that the next quality asks for, and how far the level has come towards it, from 0 to 1.
    static std::pair<int, double> calcQualityLevel(int level, int quality);
    /// The colour tag and "x8" of a multiplier; nothing for 1 or less.
    static std::string multiplierText(int times);

protected:
    void onPopClose() override { onBtnBack(); }
    void onExit() override;

private:
    /// Follows the carrier manager: draws the carrier again once a write has changed it.
    void redraw();
    void updateUI();
    void drawAttributes(bool full);
    void drawQuality();
    void drawExperience(bool full);
    bool doNormal();
    bool doAdvance();
    void onEnhanceResp(const LogicMsg_pb::CarrierInfo& carrier);
    void onBtnQualityUp();
    void onBtnBack();
    void checkRed();
    void stopRepeaters();
    void checkGuide();

    std::int64_t carrier_id;
    Answer<void()> on_close;
    Record<LogicMsg_pb::CarrierInfo> carrier;
    CarrierRow row;
    Ref<Node> root;
    int remembered_level = 0;
    std::optional<int> drawn_level;
    std::map<int, double> remembered_values;
    DrawnRecord drawn;
    std::string prop_title;
    std::unique_ptr<LongToucher> normal;
    std::unique_ptr<LongToucher> advance;
    Request<LogicMsg_pb::CarrierInfo> enhance;
};

}  // namespace korvane
