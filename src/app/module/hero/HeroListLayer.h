#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/face/Request.h"
#include "app/global/HeroManager.h"
#include "app/helper/links/HeroArgs.h"
#include "app/module/hero/HeroCarousel.h"
#include "app/module/hero/HeroTeamTitle.h"
#include "app/module/hero/HeroUnlockPanel.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/scene/Layer.h"
#include "engine/widget/Button.h"
#include "engine/widget/Text.h"

namespace Base_pb {
class Int32IDValueArray;
}

namespace korvane {

/// The roster: every hero in a carousel, the centred one's panel with the buttons to his growth screens, the unlock
/// panel of a locked hero and the team title. As a picker it shows the battle button and the gun slots instead; for
/// another player's heroes it only shows. Places count from 1.
class HeroListLayer : public Layer, public HeroRosterView {
public:
    explicit HeroListLayer(HeroRosterArgs args);

    /// After the host's own screen over it: the centred hero and the title drawn again, and the carousel on him.
    void reshow() override;
    /// The place of a `mercenary` row's entry; 1 when it has none.
    int placeOfType(int mercenary_id) const;
    /// The carousel's cell of that entry.
    int cellOfType(int mercenary_id) const { return carousel->cellIndex(placeOfType(mercenary_id)); }

protected:
    void onEnter() override;
    void onExit() override;
    void update(double seconds) override;

private:
    bool isPicker() const { return args.pop_type.has_value() || args.pick_list.has_value(); }
    int entries() const { return static_cast<int>(all_list.size()); }
    /// Empty for a blank place or one out of range.
    HeroListRow* entryAt(int place);
    HeroListRow* focused() { return entryAt(carousel->focus()); }
    Record<LogicMsg_pb::MercenaryInfo> recordOf(const HeroListRow& entry) const;

    /// The entries: those given to pick from, or the heroes as the session holds them now, with the missing types
    /// for the whole roster. A hero whose row has gone cannot be drawn and is left out.
    std::vector<HeroListRow> rows() const;
    /// After a write of the heroes or their guns: the entries drawn again, and the focus kept on the hero it was on.
    void followRows();

    void initLayout();
    void initButtons();
    void initList();
    void onHeroTap(const HeroListRow& entry, Ref<Node> figure);
    void openingPosition();

    // The centred hero.
    void updateBattlePanel();
    void drawHeroPanel(const HeroListRow& entry);
    void drawGunSlots(const HeroListRow& entry);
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
    void onGrowthBack(bool from_potential);

    // Unlocking and the team title.
    void onBtnUnlock();
    void onBuyPieceResp(const Base_pb::Int32IDValueArray& bought);
    void onUnlockResp(const LogicMsg_pb::MercenaryInfo& hero);
    void onBtnTitle();
    void onTitleResp();

    // The tutorial.
    void checkGuide();
    void spotlight(Ref<Node> target, bool is_last = false);

    HeroRosterArgs args;
    std::vector<int> three_opens;
    /// What `rows()` gave at the last write, which the carousel shows.
    std::vector<HeroListRow> all_list;
    std::map<std::int64_t, std::string> slot_labels;
    std::optional<int> first_no_slot_index;
    std::int64_t choose_hero_id = 0;

    Ref<Panel> root;
    std::unique_ptr<HeroCarousel> carousel;
    Ref<Widget> panel_battle;
    Ref<Widget> panel_unlock;
    std::optional<HeroUnlockPanel> unlock_panel;
    std::optional<HeroTeamTitle> title;
    Request<LogicMsg_pb::MercenaryInfo> unlock;
    /// The pieces that a locked hero still lacks after a purchase of some, bought with diamonds. Its reply is heard
    /// with every other purchase made while the roster stands.
    Request<Base_pb::Int32IDValueArray> buy_pieces;
    Request<> title_up;
};

}  // namespace korvane
