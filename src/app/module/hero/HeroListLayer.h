#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/component/RecordView.h"
#include "app/global/HeroManager.h"
#include "app/helper/links/HeroArgs.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/system/Request.h"
#include "engine/scene/Layer.h"
#include "engine/widget/Button.h"
#include "engine/widget/Text.h"

namespace korvane {

class PageArrow;

/// The roster: every hero as a carousel of half figures, the centred one's panel with the buttons to his growth
/// screens, the unlock panel of a locked hero and the team title. As a picker it shows the battle button and the gun
/// slots instead; for another player's heroes it only shows. Places count from 1, behind a leading blank.
class HeroListLayer : public Layer, public HeroRosterView {
public:
    explicit HeroListLayer(HeroRosterArgs args);

    /// After the host's own screen over it: the centred hero and the title drawn again, and the carousel on him.
    void reshow() override;
    /// The place of a `mercenary` row's entry; 1 when it has none.
    int placeOfType(int mercenary_id) const;
    /// The carousel's cell of that entry.
    int cellOfType(int mercenary_id) const { return cellIndex(placeOfType(mercenary_id)); }

protected:
    void onEnter() override;
    void onExit() override;
    void update(double seconds) override;

private:
    using Carousel = RecordView<int>;

    bool isPicker() const { return args.pop_type.has_value(); }
    int entries() const { return static_cast<int>(all_list.size()); }
    /// Of the carousel's cells, which begin with blanks.
    int cellIndex(int place) const { return place + lead - 1; }
    /// Empty for a blank place or one out of range.
    HeroListRow* entryAt(int place);
    HeroListRow* focused() { return entryAt(good_index); }
    Record<LogicMsg_pb::MercenaryInfo> recordOf(const HeroListRow& entry) const;

    void initLayout();
    void initButtons();
    void initList();
    void fillItem(Widget& cell, int place);
    void drawStars(Node& cell, const HeroListRow& entry);
    void loadFigure(Widget& cell, const HeroListRow& entry);
    void markSlot(Widget& cell, const HeroListRow& entry);

    // Moving the carousel.
    double cellWidth() const;
    void rescale();
    void scrollToItem(int place, double extra = 0);
    void placeExactly(int place);
    void onListTouch(const TouchEvent& event);
    void onItemTap(int place);
    void onArrow(bool is_left);
    void openingPosition();

    // The centred hero.
    void updateBattlePanel();
    void drawHeroPanel(const HeroListRow& entry);
    void drawGunSlots(const HeroListRow& entry);
    void drawUnlockPanel(const HeroListRow& entry);
    void redBadges();
    bool hasBadge(int place) const;

    // Buttons.
    void onBtnBattle();
    void onGunSlot(bool is_main);
    void onBtnPotential();
    void onBtnSkill();
    void onBtnDetail();
    void onBtnTrain();
    void onBtnUpStar();
    void onBtnTalent();
    void onGrowthBack(bool reread_rows);
    void rereadRows();

    // Unlocking and the team title.
    void onBtnUnlock();
    void onBuyPieceResp(const Reply& reply);
    void onUnlockResp(const LogicMsg_pb::MercenaryInfo& hero);
    void playUnlock(Widget& cell);
    void setupTitle();
    void updateTitle();
    void onBtnTitle();
    void onTitleResp();
    void onGunPutResp(const Reply& reply);

    // The tutorial.
    void checkGuide();
    int guidePlace141() const;
    void spotlight(Ref<Node> target, bool is_last = false);

    HeroRosterArgs args;
    std::vector<int> three_opens;
    std::vector<HeroListRow> all_list;
    std::map<std::int64_t, std::string> slot_labels;
    std::optional<int> first_no_slot_index;
    int good_index = 0;
    /// The blanks before the first entry and after the last.
    int lead = 1;
    std::int64_t choose_hero_id = 0;
    bool is_scrolling = false;
    bool finger_down = false;
    bool is_auto_scrolling = false;
    double auto_scroll_left = 0;
    bool figures_on = false;
    /// Pieces that the unlock button's hero lacks.
    int lack_piece_num = 0;
    bool can_update = false;

    Ref<Panel> root;
    Ref<Carousel> list;
    Ref<Widget> panel_battle;
    Ref<Widget> panel_unlock;
    Ref<Widget> panel_title;
    Ref<PageArrow> arrows;
    Request<LogicMsg_pb::MercenaryInfo> unlock;
    Request<> title_up;
};

}  // namespace korvane
