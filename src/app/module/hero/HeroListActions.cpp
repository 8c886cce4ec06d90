// The roster's buttons: the battle and gun slots of a picker, the growth screens and the way back from them, the
// unlock of a locked hero and the team title.

#include <map>

#include "app/config/Lang.h"
#include "app/csv/rows/ItemRow.h"
#include "app/face/PopupLayer.h"
#include "app/face/Router.h"
#include "app/global/HeroManager.h"
#include "app/helper/links/ArsenalArgs.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/ui/LogicEffects.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/hints/guide/GuideManager.h"
#include "app/module/hero/HeroListLayer.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/Base.pb.h"
#include "app/system/Screens.h"

namespace korvane {

// Hands the focused hero to the picker's owner; a locked hero is passed over silently, a dead one
// with a message.
void HeroListLayer::onBtnBattle() {
    const auto* entry = focused();
    if (!entry || entry->lock) return;
    if (entry->dead) return helper::pop::message(LANG("HERO_DEAD_CANNOT_BATTLE"));
    if (args.on_ok) args.on_ok(entry->id_hero);
}

void HeroListLayer::onGunSlot(bool is_main) {
    const auto* entry = focused();
    if (!entry || entry->lock) return;
    const auto slot = panel_battle->child<Widget>(is_main ? "panel_left" : "panel_right");
    // The slot widget itself carries the id of its gun, and an empty optional stands for no gun.
    const auto gun = slot->state<std::optional<std::int64_t>>();
    if (args.on_change_gun) args.on_change_gun(entry->id_hero, gun, is_main);
}

void HeroListLayer::onBtnPotential() {
    const auto* entry = focused();
    if (!entry || entry->lock) return;
    // The way back passes true, so that onGrowthBack asks the guide before it refreshes the
    // roster.
    helper::links::toPotential(entry->id_hero, owned(this, [this] { onGrowthBack(true); }));
}

void HeroListLayer::onBtnSkill() {
    const auto* entry = focused();
    if (!entry || entry->lock) return;
    helper::links::toHeroSkill(entry->id_hero, args.other, owned(this, [this] {
                                   // The skill back hook.
                                   if (state::guide().checkGuide(111) == 111) spotlight(args.top_back, true);
                                   // The guide has been asked just above, hence false:
                                   // onGrowthBack only refreshes the panel, the title and the
                                   // badges.
                                   onGrowthBack(false);
                               }));
}

void HeroListLayer::onBtnDetail() {
    const auto* entry = focused();
    if (!entry || entry->lock) return;
    helper::links::toHeroProperty({.id = entry->id_hero, .other = args.other});
}

void HeroListLayer::onBtnTrain() {
    helper::links::toHeroUpgrade(owned(this, [this] {
        // Training asks the guide here and passes false, which leaves out the potential step that
        // onGrowthBack would look for.
        checkGuide();
        onGrowthBack(false);
    }));
}

void HeroListLayer::onBtnUpStar() {
    const auto* entry = focused();
    if (!entry || entry->lock) return;
    const auto on_done = [this](std::int64_t) {
        updateBattlePanel();
        title->update();
        // Cell and record are looked up now rather than when the popup opened, since a hero change
        // rebuilds all_list and may move the focus in between. If either is gone, the panel and
        // the title are still refreshed and only the effect is left out.
        const auto cell = carousel->cellOf(carousel->focus());
        const auto record = focused() ? recordOf(*focused()) : Record<LogicMsg_pb::MercenaryInfo>();
        if (!cell || !record) return;
        std::vector<Ref<Node>> stars;
        // Stars are named from 1, so this gathers star1 to star5; the record's own count then
        // tells the effect how many the hero has.
        for (int star = 1; star <= HeroCarousel::kStars; ++star)
            stars.push_back(cell->child(fmt::format("listview_star/star{}", star)));
        helper::logic::starUpEffect(stars, record->star(), helper::logic::StarOwner::Hero);
    };
    Router::openPopup(UpStarArgs{.id = entry->id_hero, .kind = UpStarKind::Hero, .on_star_up = owned(this, on_done)});
}

void HeroListLayer::onBtnTalent() {
    const auto* entry = focused();
    if (!entry || entry->lock) return;
    helper::links::toTalent(entry->id_hero, owned(this, [this] { redBadges(); }));
}

// The common way back from the growth screens. The guide goes first, and the refresh after it runs
// whether or not a step was lit.
void HeroListLayer::onGrowthBack(bool from_potential) {
    if (from_potential) {
        checkGuide();
        // The potential back hook.
        if (state::guide().checkGuide({131, 111}) == 131) spotlight(args.top_back, true);
    }
    updateBattlePanel();
    title->update();
    redBadges();
}

// Unlocks the focused hero by one of two ids: an ordinary hero goes by the id of his table row and
// needs his pieces, a special one by the id of his own record and needs none here.
void HeroListLayer::onBtnUnlock() {
    const auto* entry = focused();
    if (!entry || !entry->lock) return;
    const auto& row = entry->csv;
    std::int64_t id = row->id();
    if (!unlock_panel->isSpecial(*entry)) {
        const int lacking = unlock_panel->lackPieces();
        // A lack of 8 opens an offer for 8 pieces and sends no unlock. Once they are bought,
        // onBuyPieceResp comes back to this method, which measures the lack anew.
        if (lacking > 0) {
            return helper::logic::popDiamondAlternate(this, row->piece_id(), lacking, buy_pieces.through(),
                                                      panel_unlock->child<Widget>("btn_unlock"));
        }
    } else {
        // Without a record of his own a special hero has no id to send, so the tap does nothing.
        if (entry->id_hero == 0) return;
        id = entry->id_hero;
    }
    unlock.send(PROTO<Base_pb::Int64ID>(id), {}, panel_unlock->child<Widget>("btn_unlock"));
}

// Heard for purchases of other items too, so an empty answer or an item that is no hero piece ends
// here. The panel is refreshed before the unlock is tried again, which repeats the checks for the
// lock and the lack.
void HeroListLayer::onBuyPieceResp(const Base_pb::Int32IDValueArray& bought) {
    if (bought.array_size() == 0) return;
    const auto item = csv<ItemRow>(bought.array(0).id());
    if (!item || item->item_type() != ConfigMsg_pb::ITEM_TYPE_HERO_PIECE) return;
    updateBattlePanel();
    title->update();
    onBtnUnlock();
}

void HeroListLayer::onUnlockResp(const LogicMsg_pb::MercenaryInfo& hero) {
    // A hero type missing from the table still unlocks: the message then has an empty name, and
    // the share at the end is left out.
    const auto row = csv<MercenaryRow>(hero.mercenary_id());
    helper::pop::message(LANG("HERO_UNLOCKED", {{"name", row ? row->name() : std::string()}}));
    // The roster follows the write: the hero stands unlocked among the others, and the carousel on him.
    state::hero().putHero(hero);
    // Searched only after putHero, because followRows rebuilds all_list on that change and the
    // hero's place may be a new one. Places count from 1 and the vector from 0, so place 3 is
    // all_list[2].
    for (int place = 1; place <= entries(); ++place) {
        if (all_list[place - 1].id_hero != hero.id()) continue;
        updateBattlePanel();
        title->update();
        carousel->playUnlock(place);
    }
    checkGuide();
    if (!row) return;
    static const std::map<int, ShareType> kShares{
        {1501, ShareType::GET_HERO_1501}, {1601, ShareType::GET_HERO_1601}, {1401, ShareType::GET_HERO_1401}};
    // Three hero types have a share of their own; for the others the unlock ends without one.
    if (const auto share = kShares.find(row->hero_type()); share != kShares.end()) helper::pop::share(share->second);
}

void HeroListLayer::onBtnTitle() {
    // One button with two uses: it sends the upgrade when the title can rise, and otherwise opens
    // the title's popup as a preview.
    if (title->canUpdate()) return void(title_up.send(title->view()));
    Router::openPopup(TeamTitleArgs{.preview = true});
}

void HeroListLayer::onTitleResp() {
    updateBattlePanel();
    title->update();
    Router::openPopup(TeamTitleArgs{.preview = false});
}

}  // namespace korvane
