/*
 * Leads a click on one of the city's buttons to the screen it opens, by way of the button's name.
 * onMainButton turns the node name into a handler name, finds that in kHandlers and calls the
 * function beside it with the button. The table is the single place where names and screens meet,
 * so renaming a node in the layout means changing its row here. The shared battle button also
 * needs the activity id that EventButtons has left in its marks.
 */
#include "app/module/main/MainActions.h"

#include <cctype>

#include "app/face/FeatureGates.h"
#include "app/face/Router.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/ArsenalArgs.h"
#include "app/helper/links/AvatorArgs.h"
#include "app/helper/links/EventArgs.h"
#include "app/helper/links/HeroArgs.h"
#include "app/helper/links/ItemArgs.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/links/MailArgs.h"
#include "app/helper/links/MissionArgs.h"
#include "app/helper/links/ShopArgs.h"
#include "app/helper/links/SocialArgs.h"
#include "app/helper/links/StageArgs.h"
#include "app/module/main/EventButtons.h"
#include "engine/base/Strings.h"
#include "native/BattleEngine.h"

namespace korvane {
namespace {

using namespace helper::links;

// Takes a widget it does not use, so that each instance fits the function pointer in Handler; the
// screen opens with default arguments.
template <class Args>
void enter(Widget&) {
    Router::enterScene(Args{}, {Transition::Kind::CrossFade});
}

template <class Args>
void popUp(Widget&) {
    Router::openPopup(Args{});
}

void onBtnTarget(Widget&) {
    // Zero or less means that there is no target, and the click does nothing.
    if (const int target = state::player().flag_short_target(); target > 0) toShortTarget(target);
}

void onBtnVipPriority(Widget&) {
    toPayMent({.view = ChargeArgs::View::Vip, .vip_level = state::player().vip()});
}

void onBtnBattleActivity(Widget& button) {
    // Set when the button is shown. While it is absent it equals none of the ids below, so nothing
    // opens.
    const auto activity = button.state<ButtonMarks>().activity_id;
    if (activity == LogicMsg_pb::Activity_WorldBoss2) {
        if (FeatureGates::isModuleOpen(Module::WORLD_BOSS)) toWorldBoss();
    } else if (activity == LogicMsg_pb::Activity_ArmyBattle) {
        if (FeatureGates::isModuleOpen(Module::LEAGUE_BATTLE)) toLeagueBattle();
    } else if (activity == LogicMsg_pb::Activity_Tour) {
        if (FeatureGates::isModuleOpen(Module::BIG_ARENA)) toBigArena();
    } else if (activity == LogicMsg_pb::Activity_RemoteArena) {
        // No module gate is asked here; the button offers this activity only when the
        // configuration has it open.
        toCitadel();
    }
}

struct Handler {
    std::string_view name;
    // A plain function pointer keeps the table constexpr, so a lambda in it must capture nothing.
    void (*call)(Widget& button);
};

constexpr Handler kHandlers[] = {
    {"onBtnAvator", popUp<AvatorArgs>},
    {"onBtnPass", enter<PassArgs>},
    {"onBtnTrial", popUp<SportChooseArgs>},
    {"onBtnTarget", onBtnTarget},

    {"onBtnHero", enter<HeroListArgs>},
    {"onBtnGun", enter<HeroSheetArgs>},
    {"onBtnCarrier", [](Widget&) { toCarrier(); }},
    {"onBtnMedal", [](Widget&) { toMedal(); }},
    {"onBtnPet", [](Widget&) { Router::moduleOpen(Module::PET, PetListArgs{}); }},
    {"onBtnBag", enter<BagArgs>},
    {"onBtnMission", enter<MissionArgs>},

    {"onBtnChat", enter<ChatArgs>},
    {"onBtnMail", popUp<MailArgs>},
    {"onBtnFriend", enter<FriendArgs>},
    {"onBtnAssist", [](Widget&) { toAssistant(); }},

    {"onBtnActivity", enter<ActivityArgs>},
    {"onBtnTreasure", [](Widget&) { toTreasure(); }},
    {"onBtnWelfare", enter<WelfareArgs>},
    {"onBtnArms", [](Widget&) { toGun(); }},
    {"onBtnBattleActivity", onBtnBattleActivity},
    {"onBtnPassDesign", [](Widget&) { battleEngine().cpp_StartDesigner(); }},
    {"onBtnGunDesign", [](Widget&) { battleEngine().cpp_StartGunDesigner(); }},

    {"onBtnDay7", [](Widget&) { toSeven(); }},
    {"onBtnVipPriority", onBtnVipPriority},
    {"onBtnFirstPay", [](Widget&) { toFirstPay(); }},
    {"onBtnOneYuan", [](Widget&) { toOneBuy(); }},
    {"onBtnMilitaryBox", [](Widget&) { toMilitaryBox(); }},
    {"onBtnTimeBox", [](Widget&) { toTimeBox(); }},
    {"onBtnTicket", [](Widget&) { toTicket(); }},
    {"onBtnGift", [](Widget&) { toGift(); }},
    {"onBtnTalentBox", [](Widget&) { toTalentBox(); }},
};

}  // namespace

// The part before the first underscore is dropped, whatever it is: "img_day7" gives "onBtnDay7",
// and a name without an underscore gives just "onBtn".
std::string makeEventName(std::string_view node_name) {
    std::string event = "onBtn";
    const auto words = split(node_name, '_');
    for (std::size_t i = 1; i < words.size(); ++i) {
        // Two underscores in a row give an empty part, which has no first character to read.
        if (words[i].empty()) continue;
        // toupper is undefined for negative values, which a plain char may hold, hence the cast to
        // unsigned char.
        event += static_cast<char>(std::toupper(static_cast<unsigned char>(words[i].front())));
        // The rest of the part keeps its case; only the first letter is raised.
        event += words[i].substr(1);
    }
    return event;
}

void onMainButton(Ref<Widget> button) {
    const auto event = makeEventName(button->name());
    const auto found = std::ranges::find(kHandlers, event, &Handler::name);
    // A name without a row is a mistake in the layout or the table, so it is reported with the
    // name that was looked for instead of being ignored.
    if (found == std::end(kHandlers)) fail("the city has no handler {}", event);
    found->call(*button);
}

}  // namespace korvane
