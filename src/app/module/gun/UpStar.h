#pragma once

#include <array>
#include <optional>
#include <string>

#include "app/component/DrawnRecord.h"
#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/helper/links/ArsenalArgs.h"
#include "app/net/Reply.h"

namespace korvane {

/// A hero's or a carrier's next star: the stars and power now and after, the pieces held against those needed, and
/// the growth and values before and after. One good star-up closes it; a refusal leaves it open as it was. It follows
/// the unit's manager, and its count the pieces held.
class UpStar : public PopupLayer {
public:
    explicit UpStar(UpStarArgs args);

    /// The values that the pop-up draws, read from the unit's record and rows again at each change of the record.
    struct Unit {
        int star = 0;
        double power_now = 0;
        std::optional<double> power_next;
        int piece_id = 0;
        int need_exp = 0;
        std::array<double, 7> growth_now{};
        std::optional<std::array<double, 7>> growth_next;
        std::array<double, 7> attrs_now{};
        std::optional<std::array<double, 7>> attrs_next;
    };

private:
    /// Follows the hero or carrier manager: all but the figure again once a write has changed the unit.
    void redraw();
    /// Whether the unit's record differs from what was last drawn, taking it as drawn now; true for a unit gone.
    bool unitChanged();
    /// Reads the unit, or greys the button when its manager no longer holds it.
    bool readOrGrey();
    bool readUnit();
    void drawIcon();
    void drawStars();
    void drawPower();
    void drawPieces();
    void drawProperties(bool pop_in);
    void onBtnUp(Ref<Widget> button);
    void onStarUpResp(const Reply& reply);

    UpStarArgs args;
    Unit unit;
    DrawnRecord drawn;
    Ref<Panel> root;
    /// Where the power row ends, as the layout has it, in the right-to-left edition.
    std::optional<double> power_end;
    Request<Reply> star_up;
};

}  // namespace korvane
