#include "app/module/carrier/CarrierList.h"

#include <algorithm>

#include "app/MyApp.h"
#include "app/comm/Quality.h"
#include "app/component/MiddleView.h"
#include "app/config/Config.h"
#include "app/config/Constants.h"
#include "app/config/Lang.h"
#include "app/global/CarrierManager.h"
#include "app/global/GlobalObj.h"
#include "app/global/ItemManager.h"
#include "app/global/guide/GuideManager.h"
#include "app/global/red/RedManager.h"
#include "app/global/red/RedTypes.h"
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

constexpr double kFirstFigure = 0.3;
constexpr double kFigureStep = 0.15;
constexpr double kFigureScale = 1.2;
constexpr Size kHolder{300, 200};
constexpr double kFigureFoot = 90;
constexpr double kScrollingScale = 1.2;
constexpr double kPieceScale = 0.6;
constexpr double kGuideDelay = 0.3;
/// The glint of the detail button rests so long between its passes.
constexpr double kDetailPause = 5;
constexpr int kGuideMake = 148;
constexpr int kGuideEnhance = 146;
constexpr double kUnlockDelay = 0.05;
constexpr double kUnlockFade = 1;
constexpr double kUnlockRise = 0.6;
constexpr double kUnlockAbove = 100;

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

CarrierList::CarrierList(Pick pick, bool other)
    : on_pick(std::move(pick)),
      is_other(other),
      is_pick(bool(on_pick)),
      make_request(this, CARRIER_MAKE, &CarrierList::onCarrierMakeResp) {
    root = app().loadJson(*this, "CarrierPage.csb");
    const auto container = root->child<Widget>("panel_container");
    carousel = make<MiddleView>(root->child<Widget>("panel_template"), [this](Ref<Widget>, int) { syncCurrentItem(); });
    carousel->setScrollingScale(kScrollingScale);
    carousel->size(container->size()).anchor(container->anchor()).pos(container->pos());
    container->parent()->addChild(carousel, container->zOrder());
    container->removeFromParent();

    const auto view = root->child("panel_battle/panel_view");
    view->child<Widget>("btn_enhance")->onTouch(app().commClickHandler(this, &CarrierList::onBtnEnhance));
    view->child<Widget>("btn_skill")->onTouch(app().commClickHandler(this, &CarrierList::onBtnSkill));
    view->child<Widget>("btn_upstar")->onTouch(app().commClickHandler(this, &CarrierList::onBtnStarUp));
    view->child<Widget>("btn_detail")->onTouch(app().commClickHandler(this, &CarrierList::onBtnDetail));
    view->child("btn_skill")->visible(!is_pick && !is_other);
    view->child("btn_upstar")->visible(!is_pick && !is_other);
    view->child("btn_enhance")->visible(!is_other);
    root->child<Widget>("btn_ok")->onTouch(app().commClickHandler(this, &CarrierList::onBtnOk));
    for (const auto* name : {"enhance", "skill", "upstar", "detail"}) {
        const bool pausing = std::string_view(name) == "detail";
        helper::component::addAnimation(view->child(fmt::format("btn_{}/bg", name)), fmt::format("view_{}", name),
                                        {.play = {.pause = pausing ? kDetailPause : 0, .show_in_pause = pausing}});
    }
    createPages();
}

void CarrierList::onEnter() {
    checkGuide();
}

CarrierElement CarrierList::elementOf(int carrier_id) const {
    auto element = carrierElement(carrier_id);
    if (is_other) {
        element.car_server_info = global().carrier().getCarrierInfo(carrier_id, true);
        const auto& owned = element.car_server_info;
        element.car_csv_info = owned ? csv<CarrierRow>(carrier_id, owned->star(), owned->quality())
                                     : CarrierManager::Roster::firstRow(carrier_id);
    }
    return element;
}

void CarrierList::createPages() {
    for (const auto& type : CarrierManager::getCarrierArmature()) {
        const auto item = carousel->pushItem();
        item->visible(false);
        item->child("listview_star")->scale(0.8);
        pages.push_back({item, elementOf(type.id)});
        createOneItem(static_cast<int>(pages.size()));
    }
    if (pages.empty()) return;
    app().net().send(CARRIER_PIECE_LIST);
    carousel->scrollToItem(1, 0);
}

void CarrierList::createOneItem(int index) {
    updatePageItem(pages[index - 1]);
    pages[index - 1].item->perform(
        [this, index] {
            auto& shown = pages[index - 1];
            const auto holder = make<Widget>();
            holder->name("armature").size(kHolder).anchor(0.5, 0).pos(shown.item->size().width / 2, kFigureFoot);
            if (const auto body = helper::unit::figure(shown.element.monster_info.resource_name)) {
                body->scale(kFigureScale).pos(kHolder.width / 2, kHolder.height / 3);
                holder->addChild(body);
            }
            holder->onTouch(app().tintClickHandler(this, [this, index] { onCarrierClick(index); }));
            shown.item->addChild(holder);
            shown.item->visible(true);
        },
        kFirstFigure + (index - 1) * kFigureStep);
}

void CarrierList::updatePageItem(Page& page, bool animate) {
    const auto stars = page.item->child("listview_star");
    const auto& carrier = page.element.car_server_info;
    stars->visible(bool(carrier));
    if (!carrier) return;
    page.is_complete = true;
    if (!animate) return helper::unit::fillStars(stars, carrier->star());
    std::vector<Ref<Node>> row;
    for (int k = 1; k <= helper::unit::kStars; ++k) row.push_back(stars->child(fmt::format("star{}", k)));
    helper::unit::fillStars(stars, carrier->star() - 1);
    helper::logic::starUpEffect(row, carrier->star(), helper::logic::StarOwner::Carrier);
}

CarrierList::Page* CarrierList::current() {
    const int index = carousel->goodIndex();
    return index >= 1 && index <= static_cast<int>(pages.size()) ? &pages[index - 1] : nullptr;
}

void CarrierList::syncCurrentItem() {
    const auto* page = current();
    if (!page) return;
    root->child("img_name")->visible(true);
    if (page->element.car_server_info) {
        syncOwned(*page);
    } else {
        syncUnowned(*page);
    }
}

void CarrierList::syncOwned(const Page& page) {
    const auto& carrier = *page.element.car_server_info;
    const auto& row = page.element.car_csv_info;
    root->child<Image>("img_name")->texture(fmt::format("icon/quality/hero_quality_bg_{}.png", carrier.quality()));
    helper::logic::setQualityName(root->child<Text>("img_name/text_name"), row ? row->name() : "", carrier.quality(),
                                  {.level = carrier.level()});
    root->child<DigitStrip>("panel_battle/atlas_power")
        ->text(std::to_string(static_cast<std::int64_t>(carrier.total_attrs().power())));
    helper::unit::linkPower(root->child("panel_battle/power_pre"), root->child("panel_battle/atlas_power"));
    root->child("panel_battle")->visible(true);
    root->child("panel_unlock")->visible(false);
    const auto ok = root->child<Button>("btn_ok");
    ok->visible(is_pick);
    if (is_pick) ok->title(LANG("TO_BATTLE"));
    RedManager::addRed(ok, false);
    if (is_pick || is_other) return;
    const int id = page.element.monster_info.id;
    const auto view = root->child("panel_battle/panel_view");
    global().red().checkRed(view->child("btn_upstar"), RedTypes::CarrierStar(id));
    global().red().checkRed(view->child("btn_skill"), RedTypes::CarrierSkill(id));
    global().red().checkRed(view->child("btn_enhance"), RedTypes::CarrierUpOne(id));
}

void CarrierList::syncUnowned(const Page& page) {
    const auto& row = page.element.car_csv_info;
    if (!row) return;
    root->child<Image>("img_name")->texture(fmt::format("icon/quality/hero_quality_bg_{}.png", row->quality()));
    root->child<Text>("img_name/text_name")->setRich(row->name());
    root->child("panel_battle")->visible(false);
    const auto unlock = root->child("panel_unlock");
    unlock->visible(true);
    const auto ok = root->child<Button>("btn_ok");
    ok->visible(!is_other);
    ok->title(LANG("UNLOCK"));
    // Judged against the player's own carriers, also when another's are shown.
    const bool ready = global().carrier().isPreposingOK(row);
    const std::vector<Ref<Node>> progress{unlock->child("img_piece"), unlock->child("progress"),
                                          unlock->child("progress_bg"), unlock->child("label_num")};
    helper::component::setAllVisible(ready, progress);
    unlock->child("img_preposing")->visible(!ready);
    if (!ready) {
        const auto before = CarrierManager::Roster::firstRow(row->preposing_id());
        unlock->child<Text>("img_preposing/label_preposing")
            ->setRich(
                LANG("CARRIER_PREPOSING", {{"tag", before ? helper::logic::getQualityRichTag(before->quality()) : "w"},
                                           {"name", before ? before->name() : ""},
                                           {"level", row->preposing_lv()}}));
    } else if (is_other) {
        unlock->child<Text>("label_num")->text(LANG("UNBLOCK"));
        unlock->child<Bar>("progress")->percent(0);
    } else {
        const int need = row->need_exp();
        const int held = page.element.piece_cnt;
        const auto icon = unlock->child("img_piece");
        icon->removeAllChildren();
        const int piece = CarrierManager::Roster::firstRow(page.element.monster_info.id)->piece_id();
        helper::layout::addChildCenter(icon,
                                       helper::component::createItemIcon(piece, {.tip = true})->scale(kPieceScale));
        unlock->child<Text>("label_num")
            ->text(held < need ? fmt::format("{}/{}", held, need) : LANG("CARRIER_CAN_SYNTHESIS"));
        unlock->child<Bar>("progress")->percent(need > 0 ? std::min(100.0, held * 100.0 / need) : 100);
    }
    if (is_pick || is_other) return RedManager::addRed(ok, false);
    global().red().checkRed(ok, RedTypes::CarrierSoon(page.element.monster_info.id));
}

void CarrierList::updatePages(std::optional<std::int64_t> key, bool animate) {
    for (auto& page : pages) {
        const auto& carrier = page.element.car_server_info;
        const bool matches = !key || page.element.monster_info.id == *key || (carrier && carrier->id() == *key);
        if (!matches) continue;
        page.element = elementOf(page.element.monster_info.id);
        updatePageItem(page, animate);
    }
    syncCurrentItem();
}

void CarrierList::onCarrierClick(int index) {
    if (index != carousel->goodIndex()) return carousel->scrollToItem(index);
    const auto& page = pages[index - 1];
    const auto& carrier = page.element.car_server_info;
    helper::links::toCarrierProperty(
        {.id = carrier ? carrier->id() : page.element.monster_info.id, .other = is_other, .preview = !carrier});
}

void CarrierList::onBtnOk(Ref<Widget> button) {
    const auto* page = current();
    if (!page) return;
    if (const auto& carrier = page->element.car_server_info) {
        if (!is_pick) return;
        const auto pick = on_pick;
        const auto id = carrier->id();
        // The scene that holds the list goes; the pick comes after, so that the opener may open what it likes.
        if (const auto holder = parent()) holder->removeFromParent();
        return pick(id);
    }
    if (is_other) return;
    const int id = page->element.monster_info.id;
    make_request.send(PROTO<Base_pb::Int32ID>(id), id, button);
}

void CarrierList::onBtnStarUp() {
    const auto* page = current();
    if (!page || !page->element.car_server_info) return;
    app().openPopup(UpStarArgs{page->element.car_server_info->id(), UpStarKind::Carrier,
                               [owner = Ref<CarrierList>(this)](std::int64_t id) {
                                   if (owner) owner->onStarUpCallback(id);
                               }});
}

void CarrierList::onStarUpCallback(std::int64_t carrier_id) {
    // The carrier manager holds the reply by now.
    updatePages(carrier_id, true);
}

void CarrierList::onBtnEnhance() {
    const auto* page = current();
    if (!page || !page->element.car_server_info) return;
    helper::links::toCarrierEnhance({page->element.car_server_info->id(), [owner = Ref<CarrierList>(this)] {
                                         if (owner) owner->updatePages();
                                     }});
}

void CarrierList::onBtnDetail() {
    const auto* page = current();
    if (!page || !page->element.car_server_info) return;
    helper::links::toCarrierProperty({.id = page->element.car_server_info->id(), .other = is_other});
}

void CarrierList::onBtnSkill() {
    const auto* page = current();
    if (!page || !page->element.car_server_info) return;
    const auto id = page->element.car_server_info->id();
    helper::links::toCarrierSkill(id, is_other, [owner = Ref<CarrierList>(this), id] {
        if (owner) owner->updatePages(id);
    });
}

void CarrierList::onCarrierMakeResp(const LogicMsg_pb::CarrierInfo& carrier, const int& carrier_id) {
    // The reply is the new carrier, whether its push has come before it or not.
    LogicMsg_pb::CarrierInfoList made;
    *made.add_list() = carrier;
    global().carrier().changeCarrierList(made);
    helper::pop::success(SuccesWord::COMPOSITE);
    updatePages(carrier_id);
    playUnlock();
    if (const auto share = shareOf(carrier_id)) helper::pop::share(*share);
}

void CarrierList::playUnlock() {
    const auto* page = current();
    if (!page) return;
    const auto item = page->item;
    item->perform(
        [item] {
            const auto holder = item->child("armature");
            if (!holder) return;
            holder->opacity(0);
            holder->run(act::fadeIn(kUnlockFade));
            const double middle = item->size().width / 2;
            if (const auto rise = helper::particle::create("particle/ui/carrier_unlock")) {
                rise->pos(middle, kFigureFoot + kHolder.height / 2).addTo(*item);
                rise->run(act::sequence(
                    {act::moveTo(kUnlockRise, {middle, item->size().height + kUnlockAbove}), act::remove()}));
            }
        },
        kUnlockDelay);
}

void CarrierList::checkGuide() {
    if (is_other) return;
    const auto step = global().guide().checkGuide({kGuideMake, kGuideEnhance});
    if (step == kGuideMake) {
        global().guide().makeMask(*this, root->child("btn_ok"), {.delay = kGuideDelay, .is_last = true});
    } else if (step == kGuideEnhance) {
        global().guide().makeMask(*this, root->child("panel_battle/panel_view/btn_enhance"), {.delay = kGuideDelay});
    }
}

}  // namespace korvane
