#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/component/RecordView.h"
#include "app/global/HeroManager.h"
#include "app/helper/links/HeroArgs.h"
#include "app/module/equip/EquipScene.h"
#include "app/protobuf/logic/Item.pb.h"
#include "engine/scene/Layer.h"
#include "engine/widget/Image.h"

namespace korvane {

/// The hero sheet: a strip of portraits, the hero shown with six equipment slots about the figure, and the main and
/// vice gun beside. A worn slot opens its slot panel, an empty one the bag or the ways to obtain a piece; the panels
/// that open over it are kept here, where the equipment screen's back button finds them.
class HeroSingleLayer : public Layer {
public:
    struct Options {
        std::optional<std::int64_t> hero_id;
        /// Asked to choose the gun of a hand of that hero, which holds that gun or none.
        Answer<void(std::int64_t hero_id, std::optional<std::int64_t> gun_id, bool is_main)> change_gun;
        /// Told what is open over the sheet as its panels open and close.
        Answer<void(EquipState state)> on_state;
        /// The host's, at which tutorial steps point.
        Ref<Widget> back_btn;
        /// Another player's hero, which nothing changes.
        bool is_other = false;
        /// The portraits, as given. Without them, the heroes and a locked place for each type not owned, or with
        /// `heroes_only` the heroes alone.
        std::optional<std::vector<HeroListRow>> other_list;
        bool heroes_only = false;
        /// Accessories chosen in the bag to feed the worn one of the last one's slot.
        std::vector<LogicMsg_pb::ItemInfo> star_select;
    };
    /// Portraits that carry a badge, from the first.
    static constexpr int kBadgedHeads = 10;
    explicit HeroSingleLayer(Options options);
    /// For a host outside the equipment screen.
    explicit HeroSingleLayer(HeroSingleArgs args);

    /// What is worn in a slot: a piece in 1 to 4, a record of only the item id in 5 and 6 (0 when empty).
    static std::optional<LogicMsg_pb::ItemInfo> onGetEquip(const LogicMsg_pb::MercenaryInfo& hero, int slot);
    /// The best piece of the bag that the hero may wear in an empty slot, if any.
    std::optional<LogicMsg_pb::ItemInfo> bestForEmptySlot(int slot) const;

    enum class Swap { ToCompose, ToSlotPanel };
    /// Puts the compose pop-up in the slot panel's place, or the slot panel back in the compose pop-up's.
    void panelChange(Swap swap);
    /// What the screen has open over the sheet now, which the slot panel follows.
    void followState(EquipState state);
    /// Opens the slot panel on a worn slot of the hero shown.
    void openSlotPanel(int slot);
    /// Puts the quality-up pop-up of a slot in the slot panel's place.
    void openQualityUp(int slot);

    std::int64_t heroId() const { return id_hero; }
    void initEquip();
    void updatePower();
    void initWeaponPanel();
    /// Both guns drawn again after a gun changed elsewhere, and the tutorial's enhancing steps checked.
    void onRedRelash();

    /// The slot last tapped, or stepped to in the slot panel.
    int index = 1;
    /// The slot panel, or the quality-up pop-up that took its place.
    Ref<Node> equip_all;
    Ref<Node> compise_all;

protected:
    void onEnter() override;

private:
    using Heads = RecordView<HeroListRow>;

    /// The portraits: those given, or the player's heroes as the session holds them now.
    std::vector<HeroListRow> all_hero_list() const;
    void showStartHero();
    void fillHead(Widget& cell, const HeroListRow& row, int place) const;
    void drawHeadBadges();
    void onBtnHeroHead(const HeroListRow& row);
    void initRightPanel();
    void drawSlot(int slot);
    void onBtnEquipItem(int slot);
    void setWeapon(Ref<Widget> panel, const Record<LogicMsg_pb::GunInfo>& gun, bool is_main);
    void checkTwoWeaponAttack();
    void onBtnEnhanceGun(std::optional<std::int64_t> gun_id);
    void onGunGrown(std::int64_t gun_id);
    void onBtnChangeGun(bool is_main);
    void toGunGroup(bool is_main);
    void checkEnhanceGuide();
    void checkGuide();
    void showHeroFromReply(const LogicMsg_pb::MercenaryInfo& changed);
    void refreshFromManager();
    /// The tutorial's step after a gun has been put on.
    void onGunPutResp();
    void showGuns();

    Options options;
    std::int64_t id_hero = 0;
    Record<LogicMsg_pb::MercenaryInfo> hero;
    Ref<Panel> root;
    Ref<Heads> list_head;
    std::vector<Ref<Image>> panel_array;
    std::optional<int> select_pos;
    std::optional<Vec2> half_home;
    /// The portraits slide out from the strip's left end while the sheet comes in.
    bool heads_entering = false;
    mutable std::optional<Vec2> head_home;
    std::optional<Vec2> main_icon_home;
    std::optional<Vec2> vice_icon_home;
    int main_gun_type = 0;
    int vice_gun_type = 0;
};

}  // namespace korvane
