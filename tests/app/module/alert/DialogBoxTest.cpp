/*
 * Opens the alert, input, tick and purchase boxes in both languages, presses their buttons as a
 * player would and checks what reaches the handlers. Most handlers append a word to one shared
 * string, so a single comparison at the end proves which of them ran, how often and in what order.
 * Handlers are wrapped by owned with a node as owner, and one test removes that node before the
 * answer is given. The purchase test also talks to a local server, to read the request that was
 * sent and to decide when a reply arrives.
 */
#include <cmath>

#include "app/csv/rows/ItemRow.h"
#include "app/face/Net.h"
#include "app/helper/ui/PopHelper.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "tests/support/kit/KitTest.h"
#include "tests/support/net/Polling.h"
#include "tests/support/net/RawServer.h"

namespace korvane::helper::pop {
namespace {

class DialogBoxTest : public support::BilingualKitTest {
protected:
    DialogBoxTest() { scene->add<Sprite>("ui/asset/comm_full_bg.jpg")->pos(screenSize().center()); }

    std::string say(const char* chinese, const char* english) const {
        return config.language == "en" ? english : chinese;
    }

    // Handlers append and nothing clears it, so a handler that runs twice or out of turn shows up
    // in the final comparison.
    std::string calls;
};
INSTANTIATE_TEST_SUITE_P(, DialogBoxTest, support::kBothLanguages, support::languageName);

TEST_P(DialogBoxTest, AnAlertNeedsAnAnswerAndIsGoneBeforeItsHandlerRuns) {
    alert(LANG("MODULE_NOT_OPEN"));
    snapshot("alert-one");
    EXPECT_EQ(player.find("btn_1")->worldBox().center().x, 480);
    // The tap at the corner comes first on purpose: btn_1 can still be tapped after it, which
    // shows that a touch beside the box does not dismiss it.
    player.wait(1).tapAt({20, 20}).tap("btn_1").expectGone("Alert");

    const auto question = say("是否花费<*1><j>50<=>重置今日的挑战次数？<|><go-4>今日还可重置2次",
                              "Spend <*1><j>50<=> to reset today's attempts?<|><go-4>2 resets left today");
    // The handler looks for the box at the moment it runs. It records its own word if the alert
    // has already left the scene and "open" if it is still there, so the order of closing and
    // calling can be read from the string.
    const auto note = [this](const char* call) {
        return owned(scene, [=, this] { calls += scene->child("Alert") ? "open" : call; });
    };
    for (const auto* button : {"btn_1", "btn_2"}) {
        alert(question, {note("ok ")}, {note("cancel ")});
        snapshot("alert-two");
        player.tap(button);
    }
    // With keep_open the first button runs its handler while the box stays, hence "open" and not
    // "closed" in the result. The second button has no handler and just closes the box.
    alert(question, {.handler = note("closed"), .rich_title = "<*1>50", .keep_open = true}, {});
    snapshot("alert-rich-title");
    player.tap("btn_1").tap("btn_2").expectGone("Alert");
    EXPECT_EQ(calls, "ok cancel open");
}

TEST_P(DialogBoxTest, TheInputBoxHandsOverWhatItsFieldHolds) {
    // The trailing space separates the answers, so an empty answer or a doubled one would be
    // visible in the result.
    const InputButton ok{owned(scene, [this](const std::string& text) { calls += text + " "; })};
    input(say("请输入房间密码", "Enter the room's password"), ok, {}, "1234");
    snapshot("input-box");
    player.tap("btn_1");
    // No starting text is given here, so what is handed over has to come from typing, while the
    // first box returned its preset "1234" untouched.
    input("", ok);
    player.type("textField", "secret").tap("btn_1").expectGone("InputBox");
    EXPECT_EQ(calls, "1234 secret ");
}

TEST_P(DialogBoxTest, TheTickHoldsWhicheverButtonIsPressed) {
    // This is a reference into the configuration, so the later checks read the current value and
    // not a copy from before the boxes.
    const auto& flag = config.game.ONCE_SURE.DIAMOND_ONCE;
    const auto ask = [this] {
        once(say("材料不足", "Not enough material"),
             say("是否花费<*1><j>120<=>补足？", "Buy the rest for <*1><j>120<=>?"), OnceKey::DIAMOND_ONCE,
             owned(scene, [this] { calls += "ok"; }));
    };
    // The first box is ticked and left by bt_2, which does not run the handler, yet the flag is
    // set. The second is left by bt_1 without touching the tick, which runs the handler and clears
    // the flag. The tick is thus stored on either answer, and "ok" appears once.
    ask();
    EXPECT_DOUBLE_EQ(player.find("EquipOnce/img_bg")->scale(), 1) << "it comes without a pop";
    player.tap("check_box");
    snapshot("once-box");
    player.tap("bt_2");
    EXPECT_TRUE(flag);
    ask();
    player.tap("bt_1").expectGone("EquipOnce");
    EXPECT_FALSE(flag);
    EXPECT_EQ(calls, "ok");
}

// A raw lambda cannot be handed to a box at all: tests/compile/DialogAnswerCases.cpp shows it failing to build.
TEST_P(DialogBoxTest, AnAnswerAfterTheOwnerHasGoneCallsNothing) {
    using Call = std::function<void()>;
    using Open = std::function<void(Owner, Call)>;
    // The input box answers with text, so this adapter drops the text and lets its cases share the
    // plain callback of the others.
    const auto text = [](Owner owner, Call call) { return owned(owner, [call](const std::string&) { call(); }); };
    const auto items = csvAll<ItemRow>();
    // The item table must hold at least one row with a buy_point above 0, since the search result
    // is dereferenced straight away.
    const int item = (*std::ranges::find_if(items, [](const ItemRow& row) { return row->buy_point() > 0; }))->item_id();
    const struct {
        const char* box;
        const char* button;
        Open open;
    } cases[] = {
        {"Alert", "btn_1", [](Owner owner, Call call) { alert("?", {owned(owner, call)}); }},
        {"Alert", "btn_1", [](Owner owner, Call call) { alert("?", {owned(owner, call)}, {}); }},
        {"Alert", "btn_2", [](Owner owner, Call call) { alert("?", {}, {owned(owner, call)}); }},
        {"InputBox", "btn_1", [=](Owner owner, Call call) { input("?", {text(owner, call)}); }},
        {"InputBox", "btn_2", [=](Owner owner, Call call) { input("?", {}, {text(owner, call)}); }},
        {"EquipOnce", "bt_1",
         [](Owner owner, Call call) { once("?", "?", OnceKey::DIAMOND_ONCE, owned(owner, call)); }},
        {"EquipOnce", "bt_2",
         [](Owner owner, Call call) { once("?", "?", OnceKey::DIAMOND_ONCE, {}, owned(owner, call)); }},
        {"ItemBuyBox", "btn_2", [=](Owner owner, Call call) { itemBuy(item, {.cancel = {owned(owner, call)}}); }},
    };
    for (const auto& [box, button, open] : cases) {
        SCOPED_TRACE(std::string(box) + " " + button);
        int answers = 0;
        // The round with the owner still present comes first and proves that the button really
        // leads to the handler. Without it, a handler that was never connected would pass the
        // second round as well.
        for (const bool leave : {false, true}) {
            const auto screen = scene->add<Node>();
            // An answer adds 1 while the screen is there and 100 once it has gone. The expected
            // total of 1 means one call in the first round and none in the second; a late call
            // would give 101.
            open(screen, [&answers, screen] { answers += screen ? 1 : 100; });
            // The owner leaves before the tap, but the box must remain, because the tap still
            // needs its button and the box still has to close.
            if (leave) screen->removeFromParent();
            player.wait(0.5).tap(button).expectGone(box);
        }
        EXPECT_EQ(answers, 1);
    }
}

TEST_P(DialogBoxTest, APurchaseSendsOnlyASoundCountAndWaitsForTheServer) {
    support::RawServer server;
    server.listen();
    net().connect("127.0.0.1", server.port(), [] {});
    server.accept();
    // Accepting on the server side does not mean the client has noticed yet, so the test waits
    // until the client itself reports the connection.
    support::pollUntil("the connection", [] { return net().isConnected(); });

    const auto items = csvAll<ItemRow>();
    const auto item = *std::ranges::find_if(items, [](const ItemRow& row) { return row->buy_point() > 0; });
    itemBuy(item->item_id(), {.ok = {owned(scene, [this](const auto&) { calls += "bought"; })}});
    // Holding minus cannot take the count below 1, so one tap on plus afterwards gives exactly 2.
    player.hold("btn_minus", 1).tap("btn_add").expectText("input_num", "2");
    // The last value is 2^32 + 1, which would become 1 if it were cut to 32 bits, so it has to be
    // refused before any such conversion.
    for (const auto* bad : {"0", "", "4294967297"}) {
        player.type("input_num", bad).tap("btn_1").expectText("toast", LANG("ITEM_BUY_BAD_COUNT")).expectGone("toast");
    }
    // No fraction of a diamond is taken, so none is shown.
    const double price = 7 * item->buy_point();
    // The rounding check below proves something only if seven pieces cost a fraction. With a
    // buy_point of 0.3 the price would be 2.1 and the box would show 3.
    ASSERT_NE(price, std::ceil(price));
    player.type("input_num", "7").expectTextContaining("label_msg", numberText(std::ceil(price)));
    snapshot("item-buy-box");
    player.tap("btn_1");

    // The same reader and request serve both purchases. The loop feeds the reader until a whole
    // packet is complete, and the second loop overwrites the request with the new one.
    PacketReader reader;
    RequestPacket request;
    while (reader.read(request, channelKeys(config)) != PacketStatus::Complete) reader.append(server.read(1));
    const auto order = RESP<Base_pb::Int32IDValueArray>(request.body).array().at(0);
    EXPECT_EQ(std::pair(order.id(), order.value()), std::pair(item->item_id(), 7));

    // This reply, with an empty body and 77, is the refusal. The reply after it carries the right
    // body but finds no purchase under way, so the box stays until btn_1 sends a new request.
    receive({GameCmd_pb::ITEM_BUY_USE_POINT, "", 77});
    player.wait(0.5).expectShown("ItemBuyBox");
    // A refusal ends the purchase, and the box takes another try.
    receive({GameCmd_pb::ITEM_BUY_USE_POINT, request.body});
    player.wait(0.5).expectShown("ItemBuyBox").tap("btn_1");
    while (reader.read(request, channelKeys(config)) != PacketStatus::Complete) reader.append(server.read(1));
    // The body is the same kind as the one ignored above, but now a request is waiting, so the box
    // closes. Had the earlier reply been accepted too, the string would hold "bought" twice.
    receive({GameCmd_pb::ITEM_BUY_USE_POINT, request.body});
    player.expectGone("ItemBuyBox");
    EXPECT_EQ(calls, "bought");
}

}  // namespace
}  // namespace korvane::helper::pop
