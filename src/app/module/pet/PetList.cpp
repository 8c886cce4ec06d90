#include "app/module/pet/PetList.h"

#include <algorithm>

#include "app/MyApp.h"
#include "app/comm/PetGrowth.h"
#include "app/comm/PicturePaths.h"
#include "app/comm/Quality.h"
#include "app/component/MiddleView.h"
#include "app/config/Constants.h"
#include "app/config/Lang.h"
#include "app/global/CommManager.h"
#include "app/global/GlobalObj.h"
#include "app/global/PetManager.h"
#include "app/global/red/RedManager.h"
#include "app/global/red/RedTypes.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/text/MyString.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/ParticleHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/helper/ui/UnitDisplay.h"
#include "app/module/pet/PetFrame.h"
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
constexpr double kFigureScale = 2;
constexpr double kFigureFoot = 165;
constexpr Size kHolder{200, 190};
constexpr double kScrollingScale = 1.2;
constexpr double kPieceScale = 0.6;
constexpr Vec2 kButtonBadge{-25, -25};
constexpr Vec2 kUnlockBadge{-10, -10};
constexpr double kUnlockDelay = 0.05;
constexpr double kUnlockFade = 1;
constexpr double kUnlockRise = 0.6;
constexpr double kUnlockFrom = 160;
constexpr double kUnlockAbove = 100;

constexpr std::pair<const char*, const char*> kGlints[] = {{"btn_detail", "view_detail"},
                                                           {"btn_quality", "cw_pinzhi"},
                                                           {"btn_upstar", "view_upstar"},
                                                           {"btn_talent", "cw_tianfu"},
                                                           {"btn_levelup", "equip_part"}};
/// The glint of the detail button rests so long between its passes.
constexpr double kDetailPause = 5;

}  // namespace

PetList::PetList() : make_request(this, PET_MAKE, &PetList::onPetMakeResp) {
    root = app().loadJson(*this, "PetPage.csb");
    const auto container = root->child<Widget>("panel_container");
    carousel = make<MiddleView>(root->child<Widget>("panel_template"), [this](Ref<Widget>, int) { syncCurrentItem(); });
    carousel->setScrollingScale(kScrollingScale);
    carousel->size(container->size()).anchor(container->anchor()).pos(container->pos());
    container->parent()->addChild(carousel, container->zOrder());
    container->removeFromParent();

    const auto view = root->child<Node>("panel_battle/panel_view");
    view->child<Widget>("btn_talent")->onTouch(app().commClickHandler(this, [this] {
        if (const auto* page = current(); page && page->element.pet_server_info)
            helper::links::toPetTalent(growthOfCurrent());
    }));
    view->child<Widget>("btn_quality")->onTouch(app().commClickHandler(this, [this] {
        helper::links::toPetQuelity(growthOfCurrent());
    }));
    view->child<Widget>("btn_upstar")->onTouch(app().commClickHandler(this, [this] {
        helper::links::toPetUpStar(growthOfCurrent());
    }));
    view->child<Widget>("btn_levelup")->onTouch(app().commClickHandler(this, [this] {
        helper::links::toPetUpgrade([owner = Ref<PetList>(this)] {
            if (owner) owner->updatePages();
        });
    }));
    view->child<Widget>("btn_detail")->onTouch(app().commClickHandler(this, [this] {
        if (current()) onPetClick(carousel->goodIndex());
    }));
    view->child<Widget>("btn_fight")->onTouch(app().commClickHandler(this, [this] {
        helper::links::toPetFight({.on_close = [owner = Ref<PetList>(this)](const std::optional<PetSlots>&) {
            if (owner) owner->syncCurrentItem();
        }});
    }));
    view->child<Widget>("btn_find")->onTouch(app().commClickHandler(this, [] { helper::links::toPetBao(); }));
    root->child<Widget>("btn_ok")->onTouch(app().commClickHandler(this, &PetList::onBtnOk));
    for (const auto& [button, glint] : kGlints) {
        const bool pausing = std::string_view(button) == "btn_detail";
        helper::component::addAnimation(view->child(fmt::format("{}/bg", button)), glint,
                                        {.play = {.pause = pausing ? kDetailPause : 0, .show_in_pause = pausing}});
    }
    createPages();
}

void PetList::onEnter() {
    app().net().addListen(PET_BATTLE_LIST, this, &PetList::onPetBattleListResp);
    app().net().addListen(PET_ADVENTURE_INFO_GET, this, &PetList::onAdventureResp);
    app().net().addListen(PET_TO_BATTLE, this, &PetList::onToBattleResp);
    app().net().send(PET_BATTLE_LIST);
    app().net().send(PET_ADVENTURE_INFO_GET);
}

void PetList::createPages() {
    for (const auto& type : PetManager::getPetArmature()) {
        const auto item = carousel->pushItem();
        item->visible(false);
        item->child("listview_star")->scale(0.8);
        pages.push_back({item, petElement(type.id)});
        createOneItem(static_cast<int>(pages.size()));
    }
    if (pages.empty()) return;
    app().net().send(PET_PIECE_LIST);
    carousel->scrollToItem(1, 0);
}

void PetList::createOneItem(int index) {
    auto& page = pages[index - 1];
    updatePageItem(page);
    const double delay = kFirstFigure + (index - 1) * kFigureStep;
    page.item->perform(
        [this, index] {
            auto& shown = pages[index - 1];
            const auto holder = make<Widget>();
            holder->name("armature").size(kHolder).anchor(0.5, 0).pos(shown.item->size().width / 2, kFigureFoot);
            if (const auto body = pet_frame::figure(PetManager::Roster::firstRow(shown.element.monster_info.id))) {
                body->scale(kFigureScale).pos(kHolder.width / 2, 0);
                holder->addChild(body);
            }
            holder->onTouch(app().tintClickHandler(this, [this, index] { onPetClick(index); }));
            shown.item->addChild(holder);
            shown.item->visible(true);
        },
        delay);
}

void PetList::updatePageItem(Page& page) {
    const auto stars = page.item->child("listview_star");
    const auto& pet = page.element.pet_server_info;
    stars->visible(bool(pet));
    if (!pet) return;
    page.is_complete = true;
    helper::unit::fillStars(stars, pet->star());
}

PetList::Page* PetList::current() {
    const int index = carousel->goodIndex();
    return index >= 1 && index <= static_cast<int>(pages.size()) ? &pages[index - 1] : nullptr;
}

UnitGrowth PetList::growthOfCurrent() {
    const auto* page = current();
    const std::int64_t id = page && page->element.pet_server_info ? page->element.pet_server_info->id() : 0;
    return {id, [owner = Ref<PetList>(this)] {
                if (owner) owner->updatePages();
            }};
}

void PetList::syncCurrentItem() {
    const auto* page = current();
    if (!page) return;
    app().net().send(PET_BATTLE_LIST);
    app().net().send(PET_ADVENTURE_INFO_GET);
    root->child("img_name")->visible(true);
    if (page->element.pet_server_info) {
        syncOwned(*page);
    } else {
        syncUnowned(*page);
    }
}

void PetList::syncOwned(const Page& page) {
    const auto& pet = *page.element.pet_server_info;
    const auto row = pet_frame::rowOf(pet);
    const auto name = row ? row->name() : page.element.pet_csv_info->name();
    root->child<Image>("img_name")->texture(fmt::format("icon/quality/hero_quality_bg_{}.png", pet.quality()));
    helper::logic::setQualityName(root->child<Text>("img_name/text_name"), name, pet.quality(), {.level = pet.level()});
    root->child<DigitStrip>("panel_battle/atlas_power")
        ->text(std::to_string(static_cast<std::int64_t>(pet.attrs().power())));
    helper::unit::linkPower(root->child("panel_battle/power_pre"), root->child("panel_battle/atlas_power"));
    root->child("panel_battle")->visible(true);
    root->child("panel_unlock")->visible(false);
    root->child("btn_ok")->visible(false);
    const int pet_id = page.element.monster_info.id;
    const auto view = root->child("panel_battle/panel_view");
    global().red().checkRed(view->child("btn_upstar"), RedTypes::PetStar(pet_id), kButtonBadge);
    global().red().checkRed(view->child("btn_quality"), RedTypes::PetQuality(pet_id), kButtonBadge);
}

void PetList::syncUnowned(const Page& page) {
    const auto& row = page.element.pet_csv_info;
    if (!row) return;
    root->child<Image>("img_name")->texture(fmt::format("icon/quality/hero_quality_bg_{}.png", row->quality()));
    root->child<Text>("img_name/text_name")->setRich(row->name());
    const auto unlock = root->child("panel_unlock");
    const bool ready = global().pet().isPreposingOK(row);
    helper::component::setAllVisible(ready, {unlock->child("img_piece"), unlock->child("progress"),
                                             unlock->child("progress_bg"), unlock->child("label_num")});
    unlock->child("img_preposing")->visible(!ready);
    if (!ready) {
        const auto before = PetManager::Roster::firstRow(row->preposing_id());
        unlock->child<Text>("img_preposing/label_preposing")
            ->setRich(
                LANG("PET_PREPOSING", {{"tag", before ? helper::logic::getQualityRichTag(before->quality()) : "w"},
                                       {"name", before ? before->name() : ""},
                                       {"level", row->preposing_lv()}}));
    } else {
        const int need = row->need_exp();
        const int held = page.element.piece_cnt;
        const auto icon = unlock->child<Image>("img_piece");
        icon->removeAllChildren();
        helper::layout::addChildCenter(
            icon, helper::component::createItemIcon(page.element.piece_id, {.tip = true})->scale(kPieceScale));
        unlock->child<Text>("label_num")
            ->text(held < need ? fmt::format("{}/{}", held, need) : LANG("PET_CAN_SYNTHESIS"));
        unlock->child<Bar>("progress")->percent(need > 0 ? std::min(100.0, held * 100.0 / need) : 100);
    }
    const auto ok = root->child<Button>("btn_ok");
    ok->title(LANG("UNLOCK"));
    ok->visible(true);
    root->child("panel_battle")->visible(false);
    unlock->visible(true);
    global().red().checkRed(ok, RedTypes::PetUnlock(page.element.monster_info.id), kUnlockBadge);
}

void PetList::updatePages(std::optional<std::int64_t> key) {
    for (auto& page : pages) {
        const auto& pet = page.element.pet_server_info;
        const bool matches = !key || page.element.monster_info.id == *key || (pet && pet->id() == *key);
        if (!matches) continue;
        page.element = petElement(page.element.monster_info.id);
        updatePageItem(page);
    }
    syncCurrentItem();
}

void PetList::onPetClick(int index) {
    if (index != carousel->goodIndex()) return carousel->scrollToItem(index);
    const auto& page = pages[index - 1];
    const auto& pet = page.element.pet_server_info;
    helper::links::toPetProperty(
        {.id = pet ? pet->id() : page.element.monster_info.id, .other = false, .preview = !pet});
}

void PetList::onBtnOk(Ref<Widget> button) {
    const auto* page = current();
    if (!page || page->element.pet_server_info) return;
    const int pet_id = page->element.monster_info.id;
    make_request.send(PROTO<Base_pb::Int32ID>(pet_id), pet_id, button);
}

void PetList::onPetMakeResp(const LogicMsg_pb::PetInfo& pet, const int& pet_id) {
    // The push that carries the new pet may come after this reply, or not at all: the reply is the pet.
    LogicMsg_pb::PetInfoList made;
    *made.add_list() = pet;
    global().pet().changePetList(made);
    helper::pop::success(SuccesWord::COMPOSITE);
    updatePages(pet_id);
    playUnlock();
}

void PetList::playUnlock() {
    const auto* page = current();
    if (!page) return;
    const auto item = page->item;
    item->perform(
        [item] {
            if (const auto holder = item->child("armature")) {
                holder->opacity(0);
                holder->run(act::fadeIn(kUnlockFade));
            }
            const double middle = item->size().width / 2;
            if (const auto rise = helper::particle::create("particle/ui/carrier_unlock")) {
                rise->pos(middle, kUnlockFrom).addTo(*item);
                rise->run(act::sequence(
                    {act::moveTo(kUnlockRise, {middle, item->size().height + kUnlockAbove}), act::remove()}));
            }
        },
        kUnlockDelay);
}

bool PetList::fightBadge(const Base_pb::Int64Array& slots, int owned) {
    const auto filled =
        static_cast<int>(std::ranges::count_if(PetGrowth::fightSlots(slots), [](auto id) { return id; }));
    return (filled < PetGrowth::kFightSlots && owned >= PetGrowth::kFightSlots) ||
           (owned < PetGrowth::kFightSlots && owned != filled);
}

void PetList::onPetBattleListResp(const Reply& reply) {
    const auto slots = RESP<Base_pb::Int64Array>(reply, OnError::Ignore);
    if (!slots) return;
    const int owned = static_cast<int>(global().pet().getPetList().size());
    RedManager::addRed(root->child("panel_battle/panel_view/btn_fight"), fightBadge(*slots, owned), kButtonBadge);
}

void PetList::onAdventureResp(const Reply& reply) {
    const auto list = RESP<LogicMsg_pb::AdventureInfoEventList>(reply, OnError::Ignore);
    if (!list) return;
    const auto now = global().comm().server_time;
    const bool waiting =
        std::ranges::any_of(list->list(), [now](const auto& each) { return each.info().end_time() <= now; });
    RedManager::addRed(root->child("panel_battle/panel_view/btn_find"), waiting, kButtonBadge);
}

void PetList::onToBattleResp(const Reply& reply) {
    // The slot pop-up has closed by now; the refusal is shown here, and a good list redraws the badge.
    if (RESP<Base_pb::Int64Array>(reply)) app().net().send(PET_BATTLE_LIST);
}

}  // namespace korvane
