#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/helper/links/SportArgs.h"
#include "app/net/Reply.h"
#include "app/protobuf/logic/Arena.pb.h"
#include "app/protobuf/logic/LogicEnums.pb.h"
#include "engine/widget/Image.h"
#include "engine/widget/Panel.h"
#include "engine/widget/Text.h"
#include "engine/widget/Widget.h"

namespace korvane {

/// What the two line-up pop-ups share: one saved battle list, changed slot by slot through the pickers, and the fight
/// that the confirm button starts. The kind chooses the list and the fight; slots count from 1, the carrier's is 4.
class LineUpPopup : public PopupLayer {
public:
    static constexpr int kHeroSlots = 3;
    static constexpr int kCarrierSlot = 4;

    /// The saved list of a kind.
    static LogicMsg_pb::BattleListTypes listOf(LineUpKind kind);

protected:
    /// The kind's list, unless another is named.
    explicit LineUpPopup(LineUpTarget target, std::optional<LogicMsg_pb::BattleListTypes> list = {});

    struct LineUp {
        bool saved = false;
        std::array<std::int64_t, kHeroSlots> heroes{};
        std::int64_t carrier = 0;
    };
    LineUp lineUp() const;

    /// Draws everything again; the subclasses draw their own layouts.
    virtual void draw() = 0;
    virtual Ref<Widget> heroSlot(int slot) const = 0;

    struct Buttons {
        /// Starts the fight; none where the pop-up only closes.
        const char* confirm = nullptr;
        const char* cancel = nullptr;
    };
    /// Loads the pop-up's layout into `root` and pops its "img_bg" in; the hero slots, the carrier's at `carrier_slot`
    /// and the buttons take taps.
    void openLayout(const char* layout, const std::string& carrier_slot, Buttons buttons);
    void onEnter() override;

    void onClickHero(int slot);
    void onClickCar();
    void onBtnSure();
    void onBtnCancel();
    void autoFill();
    /// A slot's picture: the hero's portrait with "lv." and the level, or the plus. Returns the hero's power, 0 for
    /// none.
    static double drawHero(Ref<Widget> slot, std::int64_t hero_id, double scale);
    /// The carrier's picture, of its own quality or at the first; the plus when the player has no such carrier.
    static double drawCarrier(Ref<Widget> slot, std::int64_t carrier_id, bool own_quality);
    /// The line-up's carrier, of its own quality, and its heroes in their slots; gives the heroes' power.
    double drawLineUp(Ref<Widget> carrier_slot, double hero_scale) const;
    /// A unit of another player or of the computer, by type: a hero's portrait or a carrier's picture.
    static void drawUnit(Ref<Widget> slot, bool carrier, int unit_id, int level);

    /// Step 116's spotlight: the second slot while the list has at most one hero, then the confirm button.
    void guide();

    LineUpTarget target;
    LogicMsg_pb::BattleListTypes battle_list;
    Ref<Panel> root;
    /// The button that the tutorial spotlights once a hero stands in the list.
    Ref<Widget> confirm;

private:
    void place(int type, std::int64_t id, int position);
    void heroToBattleResp();
    void sendFight();
    void onPlayerBattleResp(const Reply& reply);

    int cur_select_pos = 1;
    Request<> change;
    Request<> change_all;
    Request<Reply> fight;
};

}  // namespace korvane
