/*
 * Runs a carousel with one page for each kind of pet, whether the player owns it or not. The
 * elements in pages stand in the order of the roster's pages, and a place counts from 1, so its
 * element is pages[place - 1]. A new focus, a return from a sub-screen and a newly made pet lead
 * to syncCurrentItem, which requests the battle and adventure lists and redraws. Changes to the
 * pet or item state go to updatePages, which remakes the elements and redraws without those
 * requests. The replies to the two lists set the badges on the fight and find buttons.
 */
#include "app/module/pet/PetList.h"

#include <algorithm>

#include "app/comm/PetGrowth.h"
#include "app/comm/PicturePaths.h"
#include "app/comm/Quality.h"
#include "app/component/MiddleView.h"
#include "app/component/UnitRoster.h"
#include "app/config/Constants.h"
#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/CommManager.h"
#include "app/global/ItemManager.h"
#include "app/global/PetManager.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/ParticleHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/helper/ui/UnitDisplay.h"
#include "app/hints/red/RedManager.h"
#include "app/hints/red/RedTypes.h"
#include "app/module/pet/PetFrame.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/system/Hear.h"
#include "app/text/MyString.h"
#include "engine/action/Actions.h"
#include "engine/widget/Bar.h"
#include "engine/widget/Button.h"
#include "engine/widget/DigitStrip.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;

constexpr double kFigureScale = 2;
constexpr double kFigureFoot = 165;
constexpr Size kHolder{200, 190};
constexpr Vec2 kButtonBadge{-25, -25};
constexpr Vec2 kUnlockBadge{-10, -10};
constexpr double kUnlockFrom = 160;

// Each pair names a button under "panel_battle/panel_view" and the animation that the constructor
// lays on its "bg" child.
constexpr std::pair<const char*, const char*> kGlints[] = {{"btn_detail", "view_detail"},
                                                           {"btn_quality", "cw_pinzhi"},
                                                           {"btn_upstar", "view_upstar"},
                                                           {"btn_talent", "cw_tianfu"},
                                                           {"btn_levelup", "equip_part"}};
/// The glint of the detail button rests so long between its passes.
constexpr double kDetailPause = 5;

}  // namespace

// The battle and adventure requests take no handler here, because onEnter listens for their
// replies by command. Once the server has accepted a new line-up, to_battle asks for the battle
// list again, so that the fight badge is worked out from what the server now holds.
PetList::PetList()
    : make_request(this, PET_MAKE, &PetList::onPetMakeResp),
      battle_list(this, PET_BATTLE_LIST),
      adventure_list(this, PET_ADVENTURE_INFO_GET),
      piece_list(this, PET_PIECE_LIST),
      to_battle(this, PET_TO_BATTLE, [this](const Base_pb::Int64Array&) { battle_list.send(); }) {
    root = Layouts::loadJson(*this, "PetPage.csb");
    // The roster has to exist before createPages adds its pages to it.
    roster.emplace(*this, root,
                   UnitCarousel::Options{.holder = kHolder,
                                         .foot = kFigureFoot,
                                         .figure_scale = kFigureScale,
                                         .on_focus = [this] { syncCurrentItem(); },
                                         .on_open = [this](int place) { onPetClick(place); }});

    const auto view = root->child<Node>("panel_battle/panel_view");
    view->child<Widget>("btn_talent")->onTouch(ClickServices::commClickHandler(this, [this] {
        if (const auto* page = current(); page && page->pet_server_info) helper::links::toPetTalent(growthOfCurrent());
    }));
    view->child<Widget>("btn_quality")->onTouch(ClickServices::commClickHandler(this, [this] {
        helper::links::toPetQuelity(growthOfCurrent());
    }));
    view->child<Widget>("btn_upstar")->onTouch(ClickServices::commClickHandler(this, [this] {
        helper::links::toPetUpStar(growthOfCurrent());
    }));
    view->child<Widget>("btn_levelup")->onTouch(ClickServices::commClickHandler(this, [this] {
        helper::links::toPetUpgrade(owned(this, [this] { syncCurrentItem(); }));
    }));
    view->child<Widget>("btn_detail")->onTouch(ClickServices::commClickHandler(this, [this] {
        // onPetClick indexes pages without a check, so the button does nothing while no page is in
        // focus.
        if (current()) onPetClick(roster->focus());
    }));
    view->child<Widget>("btn_fight")->onTouch(ClickServices::commClickHandler(this, [this] {
        helper::links::toPetFight({.on_close = owned(this, [this](const std::optional<PetSlots>& slots) {
                                       // Leaving PetFight without OK yields nullopt: nothing is
                                       // sent, but the page is still refreshed.
                                       if (slots) to_battle.send(PROTO<Base_pb::Int64Array>(*slots));
                                       syncCurrentItem();
                                   })});
    }));
    view->child<Widget>("btn_find")->onTouch(ClickServices::commClickHandler(this, [] { helper::links::toPetBao(); }));
    root->child<Widget>("btn_ok")->onTouch(ClickServices::commClickHandler(this, &PetList::onBtnOk));
    for (const auto& [button, glint] : kGlints) {
        // The names in kGlints are plain character pointers; the string_view makes this compare
        // the text and not the addresses.
        const bool pausing = std::string_view(button) == "btn_detail";
        helper::component::addAnimation(view->child(fmt::format("{}/bg", button)), glint,
                                        {.play = {.pause = pausing ? kDetailPause : 0, .show_in_pause = pausing}});
    }
    createPages();
    follow({state::pet().changed, state::item().changed}, Owner(this), [this] { updatePages(); });
}

void PetList::onEnter() {
    // The listeners are set before the two requests go out. They serve the later sends from
    // syncCurrentItem and to_battle as well.
    hear<Base_pb::Int64Array>(PET_BATTLE_LIST, this, &PetList::onPetBattleListResp);
    hear<LogicMsg_pb::AdventureInfoEventList>(PET_ADVENTURE_INFO_GET, this, &PetList::onAdventureResp);
    battle_list.send();
    adventure_list.send();
}

void PetList::createPages() {
    for (const auto& type : PetManager::getPetArmature()) {
        pages.push_back(petElement(type.id));
        // The page's lambda captures this number by value. A reference into pages would dangle
        // once a later push_back moves the elements.
        const int pet_id = pages.back().monster_info.id;
        roster->addPage([pet_id] { return pet_frame::figure(PetManager::Roster::firstRow(pet_id)); });
        // The element was pushed just above, so the size of pages is now the place of the new
        // page, counted from 1.
        updatePageItem(static_cast<int>(pages.size()));
    }
    // Without any kind there is no place 1 to scroll to, and the pieces are not asked for either.
    if (pages.empty()) return;
    piece_list.send();
    roster->scrollTo(1, 0);
}

void PetList::updatePageItem(int place) {
    const auto& pet = pages[place - 1].pet_server_info;
    // A kind that the player does not own passes nullopt instead of a number of stars.
    roster->showStars(place, pet ? std::optional(pet->star()) : std::nullopt);
}

// Null when no page is in focus, which callers test for. They fetch the element anew each time,
// since updatePages remakes the elements and a kept pointer could go stale.
const PetElement* PetList::current() const {
    return unit_roster::focused(*roster, pages);
}

// The id is that of the player's own pet, or 0 when the page in focus has none. The talent button
// checks for an owned pet before it calls this, so it never passes 0. The callback refreshes the
// page after the sub-screen has changed the pet.
UnitGrowth PetList::growthOfCurrent() {
    const auto* page = current();
    const std::int64_t id = page && page->pet_server_info ? page->pet_server_info->id() : 0;
    return {id, owned(this, [this] { syncCurrentItem(); })};
}

// Use this after something the server's lists may depend on; drawCurrentItem alone repaints
// without any request.
void PetList::syncCurrentItem() {
    if (!current()) return;
    battle_list.send();
    adventure_list.send();
    drawCurrentItem();
}

void PetList::drawCurrentItem() {
    const auto* page = current();
    if (!page) return;
    ownedUnit(*page) ? syncOwned(*page) : syncUnowned(*page);
}

// The page must carry a pet_server_info, which is dereferenced unchecked; drawCurrentItem makes
// that choice through ownedUnit. Quality, level and power come from the pet itself, and the table
// supplies only the name.
void PetList::syncOwned(const PetElement& page) {
    const auto& pet = *page.pet_server_info;
    // A star or quality of no row still leaves the kind's own name.
    const auto row = pet_frame::rowOf(pet);
    // The name is looked up in steps: the row at the pet's star and quality, then the first row of
    // its kind, then an empty string.
    const auto first = row ? row : PetManager::Roster::firstRow(pet.pet_id());
    const auto name = first ? first->name() : std::string();
    roster->showName(pet.quality(), name, pet.level());
    roster->showPower(pet.attrs().power());
    // The page shown before may have been an unowned one, for which syncUnowned turned this button
    // on.
    root->child("btn_ok")->visible(false);
    const int pet_id = page.monster_info.id;
    const auto view = root->child("panel_battle/panel_view");
    // The red hints go by the kind's id, not by the id of the player's own pet.
    state::red().checkRed(view->child("btn_upstar"), RedTypes::PetStar(pet_id), kButtonBadge);
    state::red().checkRed(view->child("btn_quality"), RedTypes::PetQuality(pet_id), kButtonBadge);
}

void PetList::syncUnowned(const PetElement& page) {
    const auto& row = page.pet_csv_info;
    if (!row) return;
    // The quality comes from the row, as there is no pet yet, and nullopt stands in for the level.
    roster->showName(row->quality(), row->name(), std::nullopt);
    auto making = unit_roster::making(state::pet(), row, "PET_PREPOSING");
    // The piece count against the need is filled in only when making reports ready; otherwise
    // showMaking gets the result as it came.
    if (making.ready) {
        making.pieces = {.item_id = page.piece_id,
                         .held = page.piece_cnt,
                         .need = row->need_exp(),
                         .enough = LANG("PET_CAN_SYNTHESIS")};
    }
    roster->showMaking(making);
    const auto ok = root->child<Button>("btn_ok");
    ok->title(LANG("UNLOCK"));
    ok->visible(true);
    state::red().checkRed(ok, RedTypes::PetUnlock(page.monster_info.id), kUnlockBadge);
}

void PetList::updatePages() {
    unit_roster::remake(pages, petElement, [this](int place) { updatePageItem(place); });
    // This redraws without syncCurrentItem, so that a change to pets or items does not send two
    // requests each time.
    drawCurrentItem();
}

void PetList::onPetClick(int place) {
    const auto& page = pages[place - 1];
    const auto& pet = page.pet_server_info;
    // The id has two meanings, told apart by preview: an owned pet goes by its own id, and an
    // unowned kind by the kind's id with preview set.
    helper::links::toPetProperty({.id = pet ? pet->id() : page.monster_info.id, .other = false, .preview = !pet});
}

void PetList::onBtnOk(Ref<Widget> button) {
    const auto* page = current();
    // Only a kind without a pet can be made, so a tap that comes when the page already has one
    // sends nothing. The request names the kind.
    if (!page || page->pet_server_info) return;
    const int pet_id = page->monster_info.id;
    make_request.send(PROTO<Base_pb::Int32ID>(pet_id), {}, button);
}

void PetList::onPetMakeResp(const LogicMsg_pb::PetInfo& pet) {
    // The push that carries the new pet may come after this reply, or not at all: the reply is the pet.
    LogicMsg_pb::PetInfoList made;
    *made.add_list() = pet;
    // The new pet goes into the shared state before the page is synced and the unlock animation
    // plays.
    state::pet().changePetList(made);
    helper::pop::success(SuccesWord::COMPOSITE);
    syncCurrentItem();
    roster->playUnlock(kUnlockFrom);
}

// True while a pet could still fill a slot. With three slots, 2 filled and 5 pets owned give true,
// as do 1 filled and 2 owned; 2 filled and 2 owned give false, since no pet is left over.
bool PetList::fightBadge(const Base_pb::Int64Array& slots, int owned) {
    // The lambda returns the id itself, so each slot other than 0 counts as filled.
    const auto filled =
        static_cast<int>(std::ranges::count_if(PetGrowth::fightSlots(slots), [](auto id) { return id; }));
    return (filled < PetGrowth::kFightSlots && owned >= PetGrowth::kFightSlots) ||
           (owned < PetGrowth::kFightSlots && owned != filled);
}

void PetList::onPetBattleListResp(const Base_pb::Int64Array& slots) {
    // The number of pets is read when the reply arrives, while the slots come from the reply
    // itself.
    const int owned = static_cast<int>(state::pet().getPetList().size());
    RedManager::addRed(root->child("panel_battle/panel_view/btn_fight"), fightBadge(slots, owned), kButtonBadge);
}

void PetList::onAdventureResp(const LogicMsg_pb::AdventureInfoEventList& list) {
    const auto now = state::comm().serverTime();
    // An adventure whose end time equals the server time already counts: at 1000, an end of 1000
    // sets the badge and 1001 does not. An empty list gives false. The badge is worked out only
    // when a reply comes in, so an adventure that ends in between shows after the next request.
    const bool waiting =
        std::ranges::any_of(list.list(), [now](const auto& each) { return each.info().end_time() <= now; });
    RedManager::addRed(root->child("panel_battle/panel_view/btn_find"), waiting, kButtonBadge);
}

}  // namespace korvane
