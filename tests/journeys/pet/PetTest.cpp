// The pets from the city: making one, its quality and stars, the fight slots, its talents and an adventure from Go to
// the rewards, with the sandbox's holdings to match.

#include <gmock/gmock.h>

#include "app/comm/PetGrowth.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/face/PopupLayer.h"
#include "app/global/CommManager.h"
#include "app/global/ItemManager.h"
#include "app/global/PetManager.h"
#include "app/global/PlayerManager.h"
#include "app/module/pet/PetFight.h"
#include "app/module/pet/PetTalent.h"
#include "app/text/Markup.h"
#include "engine/widget/Bar.h"
#include "engine/widget/DigitStrip.h"
#include "engine/widget/RichFlow.h"
#include "engine/widget/Text.h"
#include "sandbox/Feature.h"
#include "sandbox/features/pet/Pets.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/journey/PriceWrites.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using sandbox::kVeteran;
using sandbox::Role;

constexpr auto kNextPage = "_page_arrow_/arrow2";
constexpr int kPets = 4;
constexpr int kHour = 3600;

/// What the player reads of a text of the table.
std::string shown(std::string_view key) {
    std::string text;
    for (const auto& segment : markup::parse(LANG(key))) text += segment.text;
    return text;
}

template <class Base>
class PetFixture : public Base {
protected:
    PetFixture() : Base({.check_layouts = true}) {}

    using Base::player;
    using Base::sandbox;

    void openPets() {
        player.logIn(kVeteran).expectScene("MainScene").wait(1);
        player.tap("img_pet");
        player.expectScene("PetScene").wait(1);
    }

    /// The pet kind that the veteran lacks, on the last page.
    void toLastPage() {
        for (int page = 1; page < kPets; ++page) player.tap(kNextPage).wait(0.5);
        player.expectShown("btn_ok");
    }

    std::int64_t firstPet() { return (*state::pet().getPetList().begin())->id(); }

    LogicMsg_pb::PetInfo sandboxPet(std::int64_t id) {
        LogicMsg_pb::PetInfo found;
        sandbox.edit(kVeteran, [&](Role& role) { found = role.pet(id); });
        return found;
    }

    int now() {
        int moment = 0;
        sandbox.edit(kVeteran, [&](Role& role) { moment = role.world.now(); });
        return moment;
    }

    void expectHoldingsAgree() {
        const auto account = sandbox.account(kVeteran);
        player.waitFor("the holdings", [&] {
            return state::player().money() == account.money() && state::player().point() == account.point();
        });
    }
};

using PetPictures = PetFixture<BilingualJourney>;
using PetJourney = PetFixture<Journey>;
INSTANTIATE_TEST_SUITE_P(, PetPictures, support::kBothLanguages, support::languageName);

TEST_P(PetPictures, APetIsMadeRaisedFieldedWashedAndSentOnAnAdventure) {
    openPets();
    this->snapshot("pet-scene");
    player.tap("btn_detail").expectShown("PetProperty").wait(1);
    this->snapshot("pet-detail");
    player.tapAt({20, 320}).expectGone("PetProperty");

    // Quality, then stars, each paid as the sandbox charges.
    const auto pet = firstPet();
    const int quality = state::pet().getPetInfo(pet)->quality();
    player.tap("btn_quality").expectShown("PetQuality").wait(0.5);
    this->snapshot("pet-quality");
    player.tap("PetQuality/btn_up").wait(1);
    EXPECT_EQ(sandboxPet(pet).quality(), quality + 10);
    EXPECT_EQ(state::pet().getPetInfo(pet)->quality(), quality + 10);
    expectHoldingsAgree();
    player.tap("PetQuality/btn_back").expectGone("PetQuality");
    const int star = state::pet().getPetInfo(pet)->star();
    player.tap("btn_upstar").expectShown("PetStar").wait(0.5);
    this->snapshot("pet-star");
    player.tap("PetStar/btn_up").wait(1);
    EXPECT_EQ(sandboxPet(pet).star(), star + 1);
    expectHoldingsAgree();
    player.tap("PetStar/btn_back").expectGone("PetStar");

    // One key fills the slots with the first three pets, which the server keeps.
    player.tap("btn_fight").expectShown("PetFight").wait(0.5);
    player.tap("btn_onekey").wait(0.3);
    this->snapshot("pet-fight");
    player.tap("PetFight/btn_ok").expectGone("PetFight").wait(0.5);
    sandbox.edit(kVeteran, [&](Role& role) {
        const auto& slots = role.get(sandbox::kBattlePets).array();
        ASSERT_EQ(slots.size(), 3);
        EXPECT_THAT(slots, testing::Each(testing::Ne(0)));
    });

    // A locked talent outlives a wash that is kept.
    player.tap("btn_talent").expectShown("PetTalent").wait(0.5);
    player.tap("list/#0").wait(0.5);
    const auto locked = sandboxPet(pet).talents().list(0);
    EXPECT_EQ(locked.is_lock(), 1);
    player.tap("btn_wash").wait(1).expectShown("panel_query/btn_ok");
    this->snapshot("pet-talent-wash");
    player.tap("panel_query/btn_ok").wait(1);
    const auto kept = sandboxPet(pet);
    EXPECT_EQ(kept.temp_talents().list_size(), 0);
    EXPECT_EQ(kept.talents().list(0).talent_id(), locked.talent_id());
    EXPECT_EQ(kept.talents().list(0).value(), locked.value());
    EXPECT_EQ(state::pet().getPetInfo(pet)->talents().SerializeAsString(), kept.talents().SerializeAsString());
    expectHoldingsAgree();
    player.tap("PetTalent/btn_back").expectGone("PetTalent");

    // An adventure: Go, the clock runs, and at its end the rewards come once and the spot is open again.
    player.tap("btn_find").expectShown("PetBao").wait(1);
    this->snapshot("pet-adventures");
    player.tap("node1").expectShown("PetBaoReady");
    player.tap("pet1").expectShown("PetFight").tap("btn_onekey").tap("PetFight/btn_ok").expectGone("PetFight");
    this->snapshot("pet-adventure-ready");
    const auto asked = sandbox.requests(PET_ADVENTURE_INFO_GET).size();
    player.tap("btn_go").expectGone("PetBaoReady");
    player.waitFor("the spot to run", [&] { return player.sees("node1/txt_time"); });
    EXPECT_EQ(player.text("node1/txt"), shown("PET_STATUS_ING"));
    EXPECT_EQ(sandbox.requests(PET_ADVENTURE_INFO_GET).size(), asked) << "the server sent the new list by itself";
    this->snapshot("pet-adventure-clock");
    player.tap("node1").expectShown("PetBaoIng").wait(0.5);
    this->snapshot("pet-adventure-running");
    player.tap("btn_close").expectGone("PetBaoIng");

    sandbox.setTime(now() + kHour + 60);
    player.waitFor(
        "the spot to end", [&] { return player.text("node1/txt") == shown("PET_STATUS_END"); }, 20);
    const auto money = sandbox.account(kVeteran).money();
    player.tap("node1").expectShown("PetBaoEnd").wait(0.5);
    this->snapshot("pet-adventure-end");
    player.tap("btn_get").expectShown("ItemPop").expectGone("PetBaoEnd");
    this->snapshot("pet-adventure-rewards");
    EXPECT_GT(sandbox.account(kVeteran).money(), money);
    expectHoldingsAgree();
    player.tap("ItemPop/btn_close").expectGone("ItemPop");
    player.waitFor("the spot to open", [&] { return player.text("node1/txt") == shown("PET_STATUS_UNLOCK"); });
    EXPECT_EQ(sandbox.requests(PET_ADVENTURE_END).size(), 1u);
}

// A washed set that waits is the pet's, as the server keeps it, also when the wash's reply is all that comes of it: the
// pet manager takes the reply, and the pop-up opened again shows the set waiting with its luck, where the pop-up kept
// it in a copy of its own and opened again on the talents alone, whose wash the server then refused.
TEST_P(PetPictures, AWashThatWaitsIsThePetsAndShowsAgainWhenThePopUpOpensAgain) {
    openPets();
    const auto pet = firstPet();
    player.tap("btn_talent").expectShown("PetTalent").wait(0.5);
    sandbox.disturb(PET_TALENT_WASH, {.unpushed = true});
    player.tap("btn_wash").wait(1).expectShown("panel_query/btn_ok");
    const auto washed = sandboxPet(pet);
    ASSERT_GT(washed.temp_talents().list_size(), 0);
    const auto held = [&] { return *state::pet().getPetInfo(pet); };
    EXPECT_EQ(held().temp_talents().SerializeAsString(), washed.temp_talents().SerializeAsString());
    EXPECT_EQ(held().wash_exp(), washed.wash_exp());
    player.tap("PetTalent/btn_back").expectGone("PetTalent");

    player.tap("btn_talent").expectShown("PetTalent").wait(0.5).expectShown("panel_query/btn_ok");
    EXPECT_FALSE(player.sees("btn_wash"));
    EXPECT_EQ(player.text("panel_wash/value"), fmt::format("{}/{}", washed.wash_exp(), PetGrowth::kMaxWashLuck));
    std::vector<std::string> rows;
    for (const auto& view : player.find<Node>("PetTalent")->children()) {
        if (const auto query = view->child("panel_query"); query && query->visible()) {
            for (const auto& talent : view->child<PetTalent::Talents>("list")->records())
                rows.push_back(talent.SerializeAsString());
        }
    }
    std::vector<std::string> expected;
    for (const auto& talent : washed.temp_talents().list()) expected.push_back(talent.SerializeAsString());
    EXPECT_EQ(rows, expected);

    player.tap("panel_query/btn_cancel").wait(1).expectShown("btn_wash");
    EXPECT_EQ(held().temp_talents().list_size(), 0);
    EXPECT_EQ(held().talents().SerializeAsString(), sandboxPet(pet).talents().SerializeAsString());
}

// A step's price follows what pays for it while the pop-up is open: the coins that run short turn it red and back,
// and the pieces held count again, where only a change of the pet redrew them.
TEST_P(PetPictures, AStepsPriceFollowsTheCoinsAndPiecesThatPayForIt) {
    openPets();
    player.tap("btn_quality").expectShown("PetQuality").wait(0.5);
    const auto pet = *state::pet().getPetInfo(PetManager::getPetArmature().front().id);
    const auto price = PetGrowth::qualityStep(csv<PetRow>(pet.pet_id(), pet.star(), pet.quality()));
    const auto pieces = state::item().getItem(price.item_id);
    ASSERT_GT(price.money, 0);
    ASSERT_TRUE(pieces) << "the veteran holds the pieces";
    const auto cost = player.find<engine::Text>("PetQuality/cost_money");
    ASSERT_FALSE(support::showsRed(cost)) << "the veteran has plenty";
    for (const auto& write : support::priceWrites(pieces->id(), pieces->item_num(), "pet-quality-short")) {
        write.write();
        player.wait(0.1);
        EXPECT_EQ(support::showsRed(cost), write.red) << write.what;
        EXPECT_EQ(player.text("PetQuality/ldb_prg/fenzi"), fmt::format("{}/", state::item().getItemNum(price.item_id)))
            << write.what;
        if (write.picture) this->snapshot(write.picture);
    }
}

// The pages follow the player's pets and pieces: a pushed pet's new power and level show on its page at once, and so
// do the pieces of a pet not owned, where the pages kept what they drew until a pop-up closed.
TEST_P(PetPictures, ThePagesFollowThePlayersPetsAndPieces) {
    openPets();
    const int kind = PetManager::getPetArmature().front().id;
    auto stronger = *state::pet().getPetInfo(kind);
    stronger.mutable_attrs()->set_power(123456);
    stronger.set_level(stronger.level() + 3);
    LogicMsg_pb::PetInfoList pushed;
    *pushed.add_list() = stronger;
    sandbox.push(PET_CHANGE_NOTIFY, pushed);
    player.waitFor("the push", [&] { return state::pet().getPetInfo(kind)->level() == stronger.level(); }).wait(0.1);
    EXPECT_EQ(player.find<DigitStrip>("panel_battle/atlas_power")->text(), "123456");
    EXPECT_THAT(player.text("img_name/text_name"), testing::HasSubstr(fmt::format("Lv.{}", stronger.level())));
    this->snapshot("pet-scene-pushed");

    toLastPage();
    const auto lacking = PetManager::Roster::firstRow(PetManager::getPetArmature().back().id);
    ASSERT_TRUE(lacking);
    support::expectPiecesCountedAgain(player, lacking, ConfigMsg_pb::ITEM_PAGE_PET_PIECE);
    this->snapshot("pet-scene-few-pieces");
}

// The talents shown are the pet manager's: whatever changes the pet there redraws them, a push or a reply that another
// screen hands the manager, where the pop-up drew the copy that it took on opening and its own replies.
TEST_F(PetJourney, TheTalentsShownFollowThePetInThePetManager) {
    openPets();
    player.tap("btn_talent").expectShown("PetTalent").wait(0.5);
    ASSERT_TRUE(player.sees("list/#0/unlock"));
    auto pet = *state::pet().getPetInfo(firstPet());
    const struct {
        const char* what;
        int lock;
        std::function<void()> write;
    } writes[] = {
        {"a push", 1,
         [&] {
             LogicMsg_pb::PetInfoList pushed;
             *pushed.add_list() = pet;
             sandbox.push(PET_CHANGE_NOTIFY, pushed);
         }},
        {"a reply", 0, [&] { state::pet().updatePetList(pet); }},
    };
    for (const auto& write : writes) {
        pet.mutable_talents()->mutable_list(0)->set_is_lock(write.lock);
        write.write();
        player.waitFor(
            write.what, [&] { return player.sees(write.lock ? "list/#0/lock" : "list/#0/unlock"); }, 1);
        EXPECT_FALSE(player.sees(write.lock ? "list/#0/unlock" : "list/#0/lock")) << write.what;
    }
}

TEST_F(PetJourney, OfTwoAdventuresOnOneSpotTheLastOfTheListShows) {
    openPets();
    player.tap("btn_find").expectShown("PetBao").wait(1);
    LogicMsg_pb::AdventureInfoEventList list;
    const auto now = static_cast<int>(state::comm().serverTime());
    for (const int end : {now + 3600, now - 60}) {
        auto& info = *list.add_list()->mutable_info();
        info.set_map_id(1);
        info.set_end_time(end);
    }
    sandbox.push(PET_ADVENTURE_INFO_GET, list);
    player.waitFor("the list", [&] { return player.text("node1/txt") == shown("PET_STATUS_END"); });
    EXPECT_FALSE(player.sees("node1/txt_time"));
}

TEST_F(PetJourney, ARunningAdventureWhoseEndTheClockReachesIsAskedAboutOnce) {
    openPets();
    player.tap("btn_find").expectShown("PetBao").wait(1);
    player.tap("node1").expectShown("PetBaoReady");
    player.tap("pet1").expectShown("PetFight").tap("btn_onekey").tap("PetFight/btn_ok").expectGone("PetFight");
    player.tap("btn_go").expectGone("PetBaoReady");
    player.waitFor("the spot to run", [&] { return player.sees("node1/txt_time"); });
    LogicMsg_pb::AdventureInfoEventList list;
    sandbox.edit(kVeteran, [&](Role& role) { list = role.get(sandbox::kAdventures); });
    std::int64_t end = 0;
    for (const auto& adventure : list.list()) end = std::max<std::int64_t>(end, adventure.info().end_time());
    // Within the second of its end the spot still counts as running, and each list that says so would ask again.
    state::comm().updateServerTime(end);
    const auto before = sandbox.requests(PET_ADVENTURE_INFO_GET).size();
    sandbox.push(PET_ADVENTURE_INFO_GET, list);
    player.wait(0.5);
    EXPECT_LE(sandbox.requests(PET_ADVENTURE_INFO_GET).size() - before, 2U);
}

// At its last second the list still says running; a spot that asked only then never learnt that the time was up, and
// its tap opened the running view over the clock's 00:00:00.
TEST_F(PetJourney, ASpotWhoseClockRanOutAsksUntilTheAdventureHasEndedAndThenOpensItsRewards) {
    openPets();
    player.tap("btn_find").expectShown("PetBao").wait(1);
    player.tap("node1").expectShown("PetBaoReady");
    player.tap("pet1").expectShown("PetFight").tap("btn_onekey").tap("PetFight/btn_ok").expectGone("PetFight");
    player.tap("btn_go").expectGone("PetBaoReady");
    player.waitFor("the spot to run", [&] { return player.sees("node1/txt_time"); });
    std::int64_t end = 0;
    sandbox.edit(kVeteran, [&](Role& role) {
        for (const auto& adventure : role.get(sandbox::kAdventures).list())
            if (adventure.info().map_id() == 1) end = adventure.info().end_time();
    });
    sandbox.setTime(end);
    state::comm().updateServerTime(end);
    player.wait(0.9);
    EXPECT_EQ(player.text("node1/txt"), shown("PET_STATUS_ING")) << "the end's own second is still running";
    EXPECT_EQ(player.text("node1/txt_time"), "00:00:00");
    sandbox.setTime(end + 1);
    player.waitFor(
        "the spot to end", [&] { return player.text("node1/txt") == shown("PET_STATUS_END"); }, 5);
    player.tap("node1").expectShown("PetBaoEnd").expectGone("PetBaoIng");
}

TEST_F(PetJourney, AMadePetIsOwnedAlsoWhenTheReplyComesBeforeItsPush) {
    openPets();
    toLastPage();
    sandbox.disturb(PET_MAKE, {.reply_first = true});
    player.tap("btn_ok").expectShown("panel_battle").expectGone("btn_ok");
    player.waitFor("the pet", [&] { return state::pet().getPetList().size() == kPets; });
    sandbox.edit(kVeteran, [&](Role& role) { EXPECT_EQ(static_cast<int>(role.pets().size()), kPets); });
}

// The pets to field follow the player's: a pet that comes while the list is open joins it, and one whose power
// changes shows the new power, where the list kept the pets of its opening.
TEST_F(PetJourney, ThePetsToFieldFollowThePlayersPets) {
    openPets();
    player.tap("btn_fight").expectShown("PetFight").wait(0.5);
    const auto pets = player.find<PetFight::Pets>("PetFight/list");
    const auto before = pets->records().size();
    auto stronger = *state::pet().getPetInfo(firstPet());
    stronger.mutable_attrs()->set_power(123456);
    const auto kinds = csvAll<PetRow>();
    const auto lacking =
        std::ranges::find_if(kinds, [](const PetRow& row) { return !state::pet().getPetInfo(row->id()); });
    ASSERT_NE(lacking, kinds.end());
    auto joined = stronger;
    joined.set_id(stronger.id() + 1000000);
    joined.set_pet_id((*lacking)->id());
    LogicMsg_pb::PetInfoList pushed;
    *pushed.add_list() = stronger;
    *pushed.add_list() = joined;
    sandbox.push(PET_CHANGE_NOTIFY, pushed);
    player.waitFor("the push", [&] { return bool(state::pet().getPetInfo(joined.id())); }).wait(0.5);
    EXPECT_EQ(pets->records().size(), before + 1);
    EXPECT_TRUE(pets->find([&](std::int64_t id) { return id == joined.id(); }));
    const auto place = pets->find([&](std::int64_t id) { return id == stronger.id(); });
    ASSERT_TRUE(place);
    EXPECT_EQ(player.text(fmt::format("PetFight/list/#{}/txt", *place)), "123456");
}

TEST_F(PetJourney, OkWaitsForTheServersSlotsAndARefusedListIsShown) {
    openPets();
    sandbox.disturb(PET_BATTLE_LIST, {.delay = 3});
    player.tap("btn_fight").expectShown("PetFight");
    EXPECT_FALSE(player.find<Widget>("PetFight/btn_ok")->touchable());
    player.wait(3.5);
    EXPECT_TRUE(player.find<Widget>("PetFight/btn_ok")->touchable());

    sandbox.disturb(PET_TO_BATTLE, {.refuse = GameError_pb::ERROR_PET_SAME_PLACE});
    player.tap("btn_onekey").tap("PetFight/btn_ok").expectGone("PetFight");
    player.waitFor("the refusal", [&] { return !sandbox.requests(PET_TO_BATTLE).empty(); });
    player.waitFor("the refusal shown", [&] { return !player.find<Node>("toasts")->children().empty(); });
    sandbox.edit(kVeteran, [&](Role& role) {
        EXPECT_THAT(role.get(sandbox::kBattlePets).array(), testing::Each(0)) << "the refused list is not kept";
    });
}

TEST_F(PetJourney, APetOfAGarbledStarKeepsItsKindsNameWhenThePagesAreDrawnAgain) {
    openPets();
    LogicMsg_pb::PetInfoList pushed;
    *pushed.add_list() = *state::pet().getPetInfo(firstPet());
    pushed.mutable_list(0)->set_star(0);
    sandbox.push(PET_CHANGE_NOTIFY, pushed);
    player.waitFor("the push", [&] { return state::pet().getPetInfo(firstPet())->star() == 0; });
    player.tap("btn_talent").expectShown("PetTalent").wait(0.5);
    player.tap("PetTalent/btn_back").expectGone("PetTalent").wait(0.5);
    const auto kind = PetManager::Roster::firstRow(pushed.list(0).pet_id());
    EXPECT_THAT(player.text("img_name/text_name"), testing::HasSubstr(kind->name()));
}

TEST_F(PetJourney, TheLuckBarRunsToTheWashesLuckAndInTheRightToLeftEditionFillsFromTheRight) {
    config().game.STRING_ORDER = "right";
    openPets();
    player.tap("btn_talent").expectShown("PetTalent").wait(0.5);
    const auto bar = player.find<Bar>("PetTalent/panel_wash/progress");
    EXPECT_EQ(bar->from(), Bar::From::Right);
    player.tap("btn_wash").wait(0.05);
    const int luck = sandboxPet(firstPet()).wash_exp();
    ASSERT_GT(luck, 0);
    player.waitFor(
        "the luck", [&] { return bar->percent() == luck * 100.0 / PetGrowth::kMaxWashLuck; }, 1);
}

TEST_F(PetJourney, InTheRightToLeftEditionAStepsNextValueStillShowsThePresentInGoldAndTheGainInGreen) {
    config().game.STRING_ORDER = "right";
    openPets();
    player.tap("btn_quality").expectShown("PetQuality").wait(0.5);
    EXPECT_EQ(player.find<Node>("PetQuality")->child("mask")->opacity(), PopupOptions{}.opacity);
    const auto pieces = player.find<engine::Text>("PetQuality/list/#0/data2")->rich().as<engine::RichFlow>()->pieces();
    ASSERT_GE(pieces.size(), 2u);
    EXPECT_EQ(pieces.front()->color(), COLOR_GOLDEN);
    EXPECT_EQ(pieces.back()->color(), COLOR_GREEN);
}

TEST_F(PetJourney, APetWonAwayFromThePetScreensIsThereWhenThePlayerComes) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    sandbox.edit(kVeteran, [&](Role& role) {
        for (auto& pet : role.pets()) pet.set_level(pet.level() + 7);
    });
    LogicMsg_pb::PetInfoList pushed;
    sandbox.edit(kVeteran, [&](Role& role) { *pushed.add_list() = role.pets()[0]; });
    sandbox.push(PET_CHANGE_NOTIFY, pushed);
    player.waitFor("the push",
                   [&] { return state::pet().getPetInfo(pushed.list(0).id())->level() == pushed.list(0).level(); });
}

}  // namespace
}  // namespace korvane
