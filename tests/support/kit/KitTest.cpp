/*
 * Sets up the application without a server, then fills its state from text records and feeds it
 * encoded replies. `logIn` can be called again within a test, each time replacing the whole
 * registry.
 */
#include "tests/support/kit/KitTest.h"

#include "app/face/MyApp.h"
#include "app/global/GlobalObj.h"
#include "app/global/HeroManager.h"
#include "app/global/ItemManager.h"
#include "app/global/PlayerManager.h"
#include "app/global/WeaponManager.h"
#include "app/hints/guide/DialogManager.h"
#include "app/hints/guide/GuideManager.h"
#include "app/hints/red/RedManager.h"
#include "app/net/MsgCenter.h"
#include "tests/support/state/FromText.h"

namespace support {

KitTest::KitTest(std::vector<std::string> overrides)
    : config(settingsWith(std::move(overrides))),
      own_application(std::make_unique<korvane::MyApp>()),
      application(*own_application) {
    application.loadCSV();
    application.loadCommonResources();
    application.createNotifyLayer();
}

// Defined here because the header only forward-declares the types that its `unique_ptr` members
// delete.
KitTest::~KitTest() = default;

korvane::GlobalObj& KitTest::logIn(const SessionRecords& records) {
    // The old registry is destroyed before the new one is constructed, so the two never exist
    // together.
    state_registry.reset();
    state_registry = std::make_unique<korvane::GlobalObj>();
    auto& state = *state_registry;
    state.guide.create();
    state.red.create(state);
    state.dialog.create();
    state.player().setPlayerInfo(msg(records.player));
    state.player().setPlayerFlag(msg(records.flags));
    state.hero().seHeroList(msg(records.heroes));
    state.weapon().setData(msg(records.guns));

    const LogicMsg_pb::ItemInfoList stacks = msg(records.items);
    std::map<ConfigMsg_pb::ItemPageTypes, LogicMsg_pb::ItemInfoList> pages;
    // `setPageData` takes one list per page, so stacks are grouped first: three stacks on two
    // pages make two calls. A page without stacks gets none.
    for (const auto& stack : stacks.list()) *pages[stack.page()].add_list() = stack;
    for (const auto& [page, list] : pages) state.item().setPageData(page, list);
    return state;
}

void KitTest::receive(const korvane::Reply& reply) {
    application.net().onReceive(korvane::encodeReply(reply));
}

}  // namespace support
