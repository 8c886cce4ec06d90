/*
 * Adds the gallery's states that are reached from a screen already open: its pop-ups and tabs.
 * Most are built by `tapped`, which opens the screen through the router, taps node paths in turn
 * and checks for the named part. The `tapping` ones borrow the opener of a sample registered
 * earlier, so the samples of those screens have to be added first. Two states edit the veteran's
 * role in `prepare`, before the client enters the city, and the later stages of the potential
 * board play steps of their own.
 */
#include <tuple>

#include "app/csv/CSVTables.h"
#include "app/csv/rows/EquipRow.h"
#include "app/csv/rows/PotentialNodeRow.h"
#include "app/face/Router.h"
#include "bench/screens/Samples.h"
#include "sandbox/Sandbox.h"
#include "sandbox/rules/Economy.h"
#include "sandbox/rules/Roles.h"
#include "tests/support/journey/Game.h"

namespace bench {

namespace {

std::function<void()> entering(std::string scene) {
    return [scene = std::move(scene)] { korvane::Router::enterScene(scene); };
}

std::function<void()> opening(std::string popup) {
    return [popup = std::move(popup)] { korvane::Router::openPopup(popup); };
}

/// A purple piece, whose quality may be raised, on the first hero's head.
void purpleHead(sandbox::Sandbox& server) {
    constexpr int kPurple = 7021;
    server.edit(sandbox::kVeteran, [](sandbox::Role& role) {
        // The first hero is indexed below, so a role without heroes is left as it is.
        if (role.heroes().empty()) return;
        for (auto& piece : *role.heroes()[0].mutable_equip_list()->mutable_list()) {
            // Position 1 is the head; the loop goes on after a match, and pieces at other
            // positions keep their item.
            if (korvane::csv<korvane::EquipRow>(piece.item_id())->equip_pos() != 1) continue;
            piece.set_item_id(kPurple);
            sandbox::describePiece(piece);
        }
    });
}

/// Every hero's first layer has its normal nodes but the first at their highest level, the first left to raise.
void fullPotentialNodes(sandbox::Sandbox& server) {
    server.edit(sandbox::kVeteran, [](sandbox::Role& role) {
        for (auto& hero : role.heroes()) {
            // `mutable_list(0)` needs an entry that exists, so a hero with no layer is passed
            // over.
            if (hero.potentials().list_size() == 0) continue;
            auto& layer = *hero.mutable_potentials()->mutable_list(0);
            auto& nodes = *layer.mutable_nodes()->mutable_list();
            // Leaves out both ends: the first node, and the last, which is not a normal one. Of
            // five nodes, 1, 2 and 3 are raised while 0 and 4 stay; with two or fewer nothing
            // changes.
            for (int i = 1; i + 1 < nodes.size(); ++i) {
                // The highest level is looked up by layer and node together; a node without a row
                // keeps its level.
                if (const auto row = korvane::csv<korvane::PotentialNodeRow>(layer.potential_id(), nodes[i].node()))
                    nodes[i].set_level(row->max_up());
            }
        }
    });
}

}  // namespace

/// The pop-ups that a screen's own buttons open over it, and the tabs that they choose.
void addPopupSamples(ScreenSamples& samples) {
    samples.state(tapped("MailLayer", "mail", opening("MailLayer"), {"list_mail/#0"}, "MailContent"));
    samples.state(tapped("Avator", "rename", opening("Avator"), {"btn_change_name"}, "ChangeNameLayer"));
    samples.state(tapped("Avator", "portrait", opening("Avator"), {"img_avator"}, "ChangeAvator"));
    samples.state(tapped("Avator", "feedback", opening("Avator"), {"panel_bug"}, "BugLayer"));
    // The second tap needs the page that the first opens. With 2 seconds for the scene and 1 after
    // each tap, the waits come to 4 seconds before FriendDetail is looked for.
    samples.state(
        tapped("FriendScene", "friend", entering("FriendScene"), {"btn1", "page_friends/list/#0"}, "FriendDetail"));
    // No part is named, so nothing is checked after the tap and the layout check covers the whole
    // screen.
    samples.state(tapped("FriendScene", "recommended", entering("FriendScene"), {"btn3"}));
    samples.state(tapped("GunStoreScene", "pieces", entering("GunStoreScene"), {"btn_unlock_add"}, "GunUnlockAdd"));
    samples.state(tapped("TicketScene", "ranking", entering("TicketScene"), {"btn_rank"}, "TicketRankLayer"));
    samples.state(tapped("TicketScene", "rules", entering("TicketScene"), {"btn_ruls"}, "TicketRulsLayer"));
    samples.state(tapped("SevenScene", "preview", entering("SevenScene"), {"panel_kf"}, "SevenDayPreview"));
    samples.state(tapped("ShopLayer", "buy", opening("ShopLayer"), {"ShopLayer/#0/btn"}, "ShopBuy"));
    samples.state(tapped("WorldBossScene", "inspire", entering("WorldBossScene"), {"btn_inspire"}, "BossInspire"));
    samples.state(tapped("WorldBossScene", "ranking", entering("WorldBossScene"), {"btn_rank"}, "DamageRank"));
    samples.state(tapped("WorldBossScene", "rewards", entering("WorldBossScene"), {"btn_reward"}, "RankRewardLayer"));
    samples.state(tapped("PotentialScene", "node", entering("PotentialScene"), {"node1"}, "PotentialNode"));
    auto full = tapped("PotentialScene", "full", entering("PotentialScene"), {"node2"}, "PotentialNodeOpen");
    full.prepare = fullPotentialNodes;
    samples.state(std::move(full));
    // The first node held up to full, the super node offers the layer's break; broken, the board opens the next
    // layer, and the broken super node shows what it gave.
    const auto potential = [&samples](std::string name, std::function<void(support::Game&)> play, std::string part) {
        // The stored closure holds its own `play` and `part`, as it runs after this function has
        // returned; `samples` is held by reference only in the helper, which is called only here.
        samples.state({.screen = "PotentialScene",
                       .name = std::move(name),
                       .play =
                           [play = std::move(play), part](support::Game& game) {
                               korvane::Router::enterScene("PotentialScene");
                               game.player.wait(2.5);
                               play(game);
                               game.player.expectShown(part);
                           },
                       .part = part});
    };
    // These three have no `prepare` and build on one another: this one raises node1, the next
    // breaks the layer, and the last looks back at the broken one. They count on being played in
    // this order.
    potential(
        "super",
        [](support::Game& game) {
            // One hold of 3 seconds on the button does the raising; the pop-up is closed before
            // node3 is tapped on the board.
            game.player.tap("node1").wait(0.5).hold("btn_up", 3).tap("PotentialNode/img_bg/btn_close").wait(0.5);
            game.player.tap("node3").wait(1);
        },
        "PotentialSuper");
    potential(
        "break",
        [](support::Game& game) { game.player.tap("node3").wait(0.5).tap("PotentialSuper/img_bg/btn_up").wait(3); },
        "PotentialBreak");
    // After the break the board stands on the next layer, so the path names the page on which the
    // broken layer's node lies.
    potential(
        "broken", [](support::Game& game) { game.player.tap("pageview/page1/node3").wait(1); }, "PotentialSuperOpen");
    samples.tapping("GunStrengthen", "rules", {"img_question"}, "GunUpstarDetail");
    samples.tapping("GunStrengthen", "enhance", {"btn_enhance"});
    samples.tapping("GunStrengthen", "remodel", {"btn_remodel"});
    samples.tapping("CarrierEnhance", "feedback", {"img_feedback"}, "CommProperty");
    samples.state(tapped("EquipScene", "slot", entering("EquipScene"), {"equip_head_bg"}, "EquipAll"));
    samples.state(tapped("EquipScene", "refined", entering("EquipScene"),
                         {"equip_head_bg", "equip_up", "panel_jin/panel_buttom/Button"}, "EquipPop"));
    auto quality = tapped("EquipScene", "quality", entering("EquipScene"), {"equip_head_bg", "equip_wash", "equip_jin"},
                          "EquipMain");
    quality.prepare = purpleHead;
    samples.state(std::move(quality));
    samples.state(tapped("EquipScene", "compose", entering("EquipScene"), {"equip_body_bg", "equip_wash", "list/#0"},
                         "EquipCompise"));
    samples.state(tapped("EquipScene", "choice", entering("EquipScene"),
                         {"equip_head_bg", "equip_wash", "list/#2", "bt_1/Button_2"}, "BagCompise"));
    samples.state(tapped("PassScene", "box", entering("PassScene"), {"pass_reward/panel_3"}, "PassRewardSub"));
    // Each row is a state's name, its single tap and the part that comes up; `{taps}` makes a list
    // of one path.
    for (const auto& [name, taps, part] :
         {std::tuple{"best-rank", "img_left_bg/bt_infor_5", "SportRankReward"},
          std::tuple{"score", "img_left_bg/bt_infor_6", "SportRankScore"},
          std::tuple{"opponent", "hero_item_1/panel_hero", "SportInforLayer"},
          std::tuple{"opponent-rewards", "hero_item_1/img_rank_icon", "SportRewardLayer"},
          std::tuple{"more", "panel_bottom/panel_data/btn_re", "SportMoreChanceLayer"}}) {
        samples.state(tapped("SportScene", name, entering("SportScene"), {taps}, part));
    }
    samples.state(tapped("TeamPassScene", "create", entering("TeamPassScene"), {"btn_challenge", "btn_create"},
                         "TeamPassCreateLayer"));
    // Goes the way of the state above and one tap further, since each state starts from the city.
    samples.state(tapped("TeamPassScene", "room", entering("TeamPassScene"), {"btn_challenge", "btn_create", "btn_yes"},
                         "TeamPassMyTeamLayer"));
    samples.state(tapped("RankScene", "player", entering("RankScene"), {"list_view1/#0"}, "RankChoose"));
    samples.state(tapped("ChatScene", "faces", entering("ChatScene"), {"img_face"}, "ChatFaces"));
    samples.state(tapped("ChatScene", "items", entering("ChatScene"), {"img_search"}, "ChatItems"));
    samples.state(
        tapped("EquipScene", "accessory", entering("EquipScene"), {"equip_medal_bg", "up_btn"}, "AccUpgrade"));
    samples.state(
        tapped("MailLayer", "claimed", opening("MailLayer"), {"list_mail/#0", "MailContent/btn_receive"}, "ItemPop"));
    samples.tapping("AccGet", "buy", {"AccGet/list_top/#0"}, "EquipOnce");
    samples.tapping("AccGet", "stage", {"AccGet/list_pass/#0"}, "PassOne");
    // A campaign battle begun from its stage's pop-up, and the player fallen in it.
    samples.tapping("PassSelect", "battle", {"PassSelect/btn_challenge"});
    // Begins a battle of its own with the first tap, rather than going on from the state above.
    samples.tapping("PassSelect", "fallen", {"PassSelect/btn_challenge", "panel_orders/btn_die"}, "relive_node");
    samples.state(tapped("WorldBossScene", "quiz", entering("WorldBossScene"), {"btn_quiz"}, "damage_quiz"));
    // The workshop filled at a tap and split, and what the split gave.
    samples.state(tapped("MeltShopScene", "split", entering("MeltShopScene"),
                         {"bt_buttom_right_2", "bt_buttom_right2", "MeltResult/btn_1"}, "BagFen"));
    samples.state(tapped("GiftScene", "help", entering("GiftScene"), {"btn_question"}));
    samples.state(
        tapped("GiftScene", "choice", entering("GiftScene"), {"list_view1/#0/img_bg/button"}, "GiftSelectLayer"));
}

}  // namespace bench
