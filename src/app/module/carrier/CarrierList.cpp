/*
 * Builds one carousel page per carrier type and keeps a parallel vector of page data, in which
 * place 1 of the carousel is index 0. The page in focus decides what the shared name, power and
 * buttons show, by way of syncCurrentItem, which branches on whether the carrier is owned. Buttons
 * act on that same page and open other screens or send the request to make a carrier. Replies are
 * written to the carrier manager, and its change signal brings the new data back through
 * updatePages. The flags is_pick and is_other, fixed at construction, narrow what is offered.
 */
#include "app/module/carrier/CarrierList.h"

#include <algorithm>

#include "app/comm/Quality.h"
#include "app/component/MiddleView.h"
#include "app/component/UnitRoster.h"
#include "app/config/Config.h"
#include "app/config/Constants.h"
#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/global/CarrierManager.h"
#include "app/global/ItemManager.h"
#include "app/helper/links/ArsenalArgs.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicEffects.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/ParticleHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/UnitDisplay.h"
#include "app/hints/guide/GuideManager.h"
#include "app/hints/red/RedManager.h"
#include "app/hints/red/RedTypes.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/action/Actions.h"
#include "engine/widget/Bar.h"
#include "engine/widget/Button.h"
#include "engine/widget/DigitStrip.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;

constexpr double kFigureScale = 1.2;
constexpr Size kHolder{300, 200};
constexpr double kFigureFoot = 90;
constexpr double kGuideDelay = 0.3;
/// The glint of the detail button rests so long between its passes.
constexpr double kDetailPause = 5;
constexpr int kGuideMake = 148;
constexpr int kGuideEnhance = 146;

// Maps a carrier's table id to the share offered after it is made; carriers outside these four
// cases give nothing, and onCarrierMakeResp then opens no share pop-up.
std::optional<ShareType> shareOf(int carrier_id) {
    switch (carrier_id) {
        case ShareCarrier::ZUANTU: return ShareType::GET_CARRIER_ZT;
        case ShareCarrier::HUSHI: return ShareType::GET_CARRIER_HS;
        case ShareCarrier::BAIFU: return ShareType::GET_CARRIER_BF;
        case ShareCarrier::PL: return ShareType::GET_CARRIER_PL;
        default: return std::nullopt;
    }
}

}  // namespace

// The parameter has been moved from by the time is_pick is set, so is_pick tests the member. That
// works because on_pick is declared before is_pick in the class.
CarrierList::CarrierList(Pick pick, bool other)
    : on_pick(std::move(pick)),
      is_other(other),
      is_pick(bool(on_pick)),
      make_request(this, CARRIER_MAKE, &CarrierList::onCarrierMakeResp),
      piece_list(this, CARRIER_PIECE_LIST) {
    root = Layouts::loadJson(*this, "CarrierPage.csb");
    // The roster needs the loaded root, so it is emplaced here rather than in the initialiser
    // list. Its callbacks capture this and read pages, which are filled later by createPages.
    roster.emplace(*this, root,
                   UnitCarousel::Options{.holder = kHolder,
                                         .foot = kFigureFoot,
                                         .figure_scale = kFigureScale,
                                         .figure_y = kHolder.height / 3,
                                         .on_focus = [this] { syncCurrentItem(); },
                                         .on_open = [this](int place) { onCarrierClick(place); }});

    const auto view = root->child("panel_battle/panel_view");
    view->child<Widget>("btn_enhance")->onTouch(ClickServices::commClickHandler(this, &CarrierList::onBtnEnhance));
    view->child<Widget>("btn_skill")->onTouch(ClickServices::commClickHandler(this, &CarrierList::onBtnSkill));
    view->child<Widget>("btn_upstar")->onTouch(ClickServices::commClickHandler(this, &CarrierList::onBtnStarUp));
    view->child<Widget>("btn_detail")->onTouch(ClickServices::commClickHandler(this, &CarrierList::onBtnDetail));
    // Skill and star buttons are for browsing one's own carriers; enhancing stays available while
    // picking, and the detail button stays in every mode.
    view->child("btn_skill")->visible(!is_pick && !is_other);
    view->child("btn_upstar")->visible(!is_pick && !is_other);
    view->child("btn_enhance")->visible(!is_other);
    root->child<Widget>("btn_ok")->onTouch(ClickServices::commClickHandler(this, &CarrierList::onBtnOk));
    // The button and view names are built from the same word, so "skill" plays view_skill on
    // btn_skill/bg. The detail button alone gets a pause between its passes.
    for (const auto* name : {"enhance", "skill", "upstar", "detail"}) {
        const bool pausing = std::string_view(name) == "detail";
        helper::component::addAnimation(view->child(fmt::format("btn_{}/bg", name)), fmt::format("view_{}", name),
                                        {.play = {.pause = pausing ? kDetailPause : 0, .show_in_pause = pausing}});
    }
    createPages();
    // Both signals matter: a change of carriers can turn an unowned page into an owned one, and a
    // change of items alters the piece count shown on unowned pages.
    follow({state::carrier().changed, state::item().changed}, Owner(this), [this] { updatePages(); });
}

void CarrierList::onEnter() {
    checkGuide();
}

// Starts from the element for the player's own carrier, then for another player's list replaces
// the server record and the table row. The other fields, the piece count among them, stay as
// carrierElement gave them. An owned carrier's row is looked up by its star and quality; one that
// is not owned falls back to the first row.
CarrierElement CarrierList::elementOf(int carrier_id) const {
    auto element = carrierElement(carrier_id);
    if (is_other) {
        element.car_server_info = state::carrier().getCarrierInfo(carrier_id, true);
        const auto& owned = element.car_server_info;
        element.car_csv_info = owned ? csv<CarrierRow>(carrier_id, owned->star(), owned->quality())
                                     : CarrierManager::Roster::firstRow(carrier_id);
    }
    return element;
}

void CarrierList::createPages() {
    for (const auto& type : CarrierManager::getCarrierArmature()) {
        pages.push_back(elementOf(type.id));
        // Copied into the factory by value, since a reference into pages would dangle once the
        // vector grows and reallocates.
        const std::string figure = pages.back().monster_info.resource_name;
        roster->addPage([figure] { return helper::unit::figure(figure); });
        // The size after the push is the new page's place, counted from 1. The page must already
        // be in both pages and the roster, as the stars are read from one and drawn on the other.
        updatePageItem(static_cast<int>(pages.size()));
    }
    if (pages.empty()) return;
    // The request has no reply handler here; the list is redrawn through the item and carrier
    // signals it follows.
    piece_list.send();
    roster->scrollTo(1, 0);
}

// An empty optional tells the roster that there is no star count to show for a carrier that is not
// owned.
void CarrierList::updatePageItem(int place) {
    const auto& carrier = pages[place - 1].car_server_info;
    roster->showStars(place, carrier ? std::optional(carrier->star()) : std::nullopt);
}

const CarrierElement* CarrierList::current() const {
    return unit_roster::focused(*roster, pages);
}

void CarrierList::syncCurrentItem() {
    // There may be no page in focus, for example with an empty list, and then nothing is drawn.
    if (const auto* page = current()) ownedUnit(*page) ? syncOwned(*page) : syncUnowned(*page);
}

void CarrierList::syncOwned(const CarrierElement& page) {
    const auto& carrier = *page.car_server_info;
    const auto& row = page.car_csv_info;
    roster->showName(carrier.quality(), row ? row->name() : "", carrier.level());
    roster->showPower(carrier.total_attrs().power());
    const auto ok = root->child<Button>("btn_ok");
    ok->visible(is_pick);
    if (is_pick) ok->title(LANG("TO_BATTLE"));
    // The button is shared with unowned pages, so the mark that syncUnowned may have left is
    // cleared before the early return below.
    RedManager::addRed(ok, false);
    if (is_pick || is_other) return;
    const int id = page.monster_info.id;
    const auto view = root->child("panel_battle/panel_view");
    state::red().checkRed(view->child("btn_upstar"), RedTypes::CarrierStar(id));
    state::red().checkRed(view->child("btn_skill"), RedTypes::CarrierSkill(id));
    state::red().checkRed(view->child("btn_enhance"), RedTypes::CarrierUpOne(id));
}

// Shows the unlock state in place of level and power. Unlocking is offered while picking too, but
// without a red mark; another player's list offers neither.
void CarrierList::syncUnowned(const CarrierElement& page) {
    const auto& row = page.car_csv_info;
    if (!row) return;
    roster->showName(row->quality(), row->name(), std::nullopt);
    const auto ok = root->child<Button>("btn_ok");
    ok->visible(!is_other);
    ok->title(LANG("UNLOCK"));
    // Judged against the player's own carriers, also when another's are shown.
    auto making = unit_roster::making(state::carrier(), row, "CARRIER_PREPOSING");
    // Piece counts are filled in just when the preconditions are met and the list is the player's
    // own. The piece item comes from the carrier's first row, the amount needed from the page's
    // row.
    if (making.ready && !is_other) {
        making.pieces = {.item_id = CarrierManager::Roster::firstRow(page.monster_info.id)->piece_id(),
                         .held = page.piece_cnt,
                         .need = row->need_exp(),
                         .enough = LANG("CARRIER_CAN_SYNTHESIS")};
    }
    roster->showMaking(making);
    if (is_pick || is_other) return RedManager::addRed(ok, false);
    state::red().checkRed(ok, RedTypes::CarrierSoon(page.monster_info.id));
}

void CarrierList::updatePages() {
    // Rewrites the page data in place order and redraws the stars, while the figures added by
    // createPages stay in the roster.
    unit_roster::remake(
        pages, [this](int carrier_id) { return elementOf(carrier_id); }, [this](int place) { updatePageItem(place); });
    syncCurrentItem();
}

void CarrierList::onCarrierClick(int place) {
    const auto& page = pages[place - 1];
    const auto& carrier = page.car_server_info;
    // The id has two meanings: the server id of an owned carrier, or the table id when preview is
    // set. The two fields must therefore be chosen from the same test.
    helper::links::toCarrierProperty(
        {.id = carrier ? carrier->id() : page.monster_info.id, .other = is_other, .preview = !carrier});
}

void CarrierList::onBtnOk(Ref<Widget> button) {
    const auto* page = current();
    if (!page) return;
    if (const auto& carrier = page->car_server_info) {
        if (!is_pick) return;
        // Both are copied to locals because removing the holder can destroy this list, and with it
        // on_pick and the page that the pointer refers to.
        const auto pick = on_pick;
        const auto id = carrier->id();
        // The scene that holds the list goes; the pick comes after, so that the opener may open what it likes.
        if (const auto holder = parent()) holder->removeFromParent();
        return pick(id);
    }
    if (is_other) return;
    const int id = page->monster_info.id;
    // The table id goes out twice: in the message for the server, and as the request's own
    // context, which comes back as the second argument of onCarrierMakeResp.
    make_request.send(PROTO<Base_pb::Int32ID>(id), id, button);
}

void CarrierList::onBtnStarUp() {
    const auto* page = current();
    if (!page || !page->car_server_info) return;
    Router::openPopup(
        UpStarArgs{page->car_server_info->id(), UpStarKind::Carrier, handler(this, &CarrierList::onStarUpCallback)});
}

void CarrierList::onStarUpCallback(std::int64_t carrier_id) {
    // The pages drew the new star when the manager took the reply; its row now plays the rise up to it.
    for (int place = 1; place <= std::ssize(pages); ++place) {
        // Matched by server id over all the pages, because the focus may have moved since the star
        // pop-up was opened. Unowned pages have no record and are passed over.
        const auto& carrier = pages[place - 1].car_server_info;
        if (carrier && carrier->id() == carrier_id) roster->showStars(place, carrier->star(), true);
    }
}

void CarrierList::onBtnEnhance() {
    const auto* page = current();
    if (!page || !page->car_server_info) return;
    helper::links::toCarrierEnhance({page->car_server_info->id()});
}

void CarrierList::onBtnDetail() {
    const auto* page = current();
    if (!page || !page->car_server_info) return;
    helper::links::toCarrierProperty({.id = page->car_server_info->id(), .other = is_other});
}

void CarrierList::onBtnSkill() {
    const auto* page = current();
    if (!page || !page->car_server_info) return;
    helper::links::toCarrierSkill(page->car_server_info->id(), is_other);
}

void CarrierList::onCarrierMakeResp(const LogicMsg_pb::CarrierInfo& carrier, const int& carrier_id) {
    // The reply is the new carrier, whether its push has come before it or not; the pages follow the manager.
    LogicMsg_pb::CarrierInfoList made;
    *made.add_list() = carrier;
    state::carrier().changeCarrierList(made);
    helper::pop::success(SuccesWord::COMPOSITE);
    // The effect is centred on the figure holder: 90 for the foot plus half of 200 gives a height
    // of 190.
    roster->playUnlock(kFigureFoot + kHolder.height / 2);
    if (const auto share = shareOf(carrier_id)) helper::pop::share(*share);
}

void CarrierList::checkGuide() {
    if (is_other) return;
    // At most one of the two steps is masked; any other result leaves the screen free. Another
    // player's list returns earlier, so it does not query the guide.
    const auto step = state::guide().checkGuide({kGuideMake, kGuideEnhance});
    if (step == kGuideMake) {
        state::guide().makeMask(*this, root->child("btn_ok"), {.delay = kGuideDelay, .is_last = true});
    } else if (step == kGuideEnhance) {
        state::guide().makeMask(*this, root->child("panel_battle/panel_view/btn_enhance"), {.delay = kGuideDelay});
    }
}

}  // namespace korvane
