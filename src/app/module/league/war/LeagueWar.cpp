/*
 * Runs the guild's way into the war, from sign-up to the map. The constructor asks for the war's
 * configuration, and the reply decides whether the main button signs the guild up or enters the
 * war. Both paths check that configuration against server time before sending anything, so a
 * refusal is shown without a request. A successful sign-up asks for the configuration again, which
 * turns the button to entry; a filled battle list opens the map.
 */
#include "app/module/league/war/LeagueWar.h"

#include "app/config/Lang.h"
#include "app/config/Module.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/global/CommManager.h"
#include "app/global/LeagueManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/SocialArgs.h"
#include "app/helper/links/SportArgs.h"
#include "app/helper/ui/PopHelper.h"
#include "app/module/league/war/WarRules.h"
#include "app/system/Screens.h"
#include "engine/widget/Button.h"
#include "engine/widget/Text.h"

namespace korvane {

// The position is checked before the day, so a member at LEAGUE_POS_COMMON gets the power notice
// even on a closed day.
std::string LeagueWar::signUpRefusal(const Config& config, LogicMsg_pb::LeaguePosTypes pos, int weekday) {
    if (pos == LogicMsg_pb::LEAGUE_POS_COMMON) return "LEAGUE_WAR_APPLY_POWER_NOTICE";
    if (!league_war::openDay(config, weekday)) return "LEAGUE_WAR_TIME_NOT_RIGHT";
    return {};
}

// Unlike signUpRefusal, this gives finished text, since the hours must be filled in; enter() shows
// it without another LANG.
std::string LeagueWar::entryRefusal(const Config& config, int hour, int minute) {
    if (league_war::windowOpen(config, hour, minute)) return {};
    return LANG("LEAGUE_WAR_TIME_ERROR", {{"begin_hour", std::to_string(config.begin_hour())},
                                          {"begin_min", league_war::twoDigits(config.begin_min())},
                                          {"end_hour", std::to_string(config.end_hour())},
                                          {"end_min", league_war::twoDigits(config.end_min())}});
}

LeagueWar::LeagueWar() {
    name("LeagueWar");
    root = Layouts::loadJson("LeagueWar.csb");
    size(root->size());
    root->anchor({0, 0}).pos({0, 0});
    addChild(root);
    root->child<Widget>("img_rank")->onTouch(ClickServices::commClickHandler(this, [] {
        helper::pop::singleRankLayer(SingleRankArgs{SingleRankArgs::Type::Battle});
    }));
    root->child<Widget>("btn_help")->onTouch(ClickServices::commClickHandler(this, [this] {
        Router::openPopup(SportRuleArgs{.text = LANG("LEAGUE_WAR_RULE_CONTENT")});
    }));
    // Until the calendar arrives the main button does nothing.
    root->child<Widget>("btn_enter")->onTouch(ClickServices::commClickHandler(this, [] {}));
    config_request.send();
}

void LeagueWar::onEnter() {
    Panel::onEnter();
    root->child("img_paper")->child<Text>("label_notice")->setRich(LANG("LEAGUE_WAR_NOTICE"));
}

void LeagueWar::onConfig(const Config& reply) {
    config = reply;
    const auto button = root->child<Button>("btn_enter");
    // Any status but LB_STATUS_NOT_IN counts as signed up.
    const bool signed_up = reply.status() != LogicMsg_pb::LB_STATUS_NOT_IN;
    button->title(LANG(signed_up ? "LEAGUE_WAR_ENTER" : "LEAGUE_WAR_APPLY"));
    button->onTouch(ClickServices::commClickHandler(this, signed_up ? &LeagueWar::enter : &LeagueWar::signUp));
}

void LeagueWar::signUp(Ref<Widget> button) {
    if (!config) return;
    const auto pos = state::player().getPlayerInfo().league_pos();
    // tm_wday counts from 0 for Sunday, and the rules count from 1: Wednesday is 3 there and 4
    // here.
    const auto weekday = runtime().zone.calendar(state::comm().serverTime()).tm_wday + 1;
    if (const auto refusal = signUpRefusal(*config, pos, weekday); !refusal.empty()) {
        return helper::pop::message(LANG(refusal));
    }
    part_in_request.send(button);
}

void LeagueWar::onSignedUp() {
    helper::pop::message(LANG("LEAGUE_WAR_APPLY_SUCCESS"));
    config_request.send();
}

void LeagueWar::enter(Ref<Widget> button) {
    if (!config) return;
    const auto now = runtime().zone.calendar(state::comm().serverTime());
    if (const auto refusal = entryRefusal(*config, now.tm_hour, now.tm_min); !refusal.empty()) {
        return helper::pop::message(refusal);
    }
    // The map opens from onList, once the reply shows that there are sides to fight.
    list_request.send(button);
}

void LeagueWar::onList(const LogicMsg_pb::BattleLeagueInfoList& list) {
    // An empty list leaves nothing to put on the map, so the player gets a notice and stays on the
    // tab.
    if (list.list_size() == 0) return helper::pop::message(LANG("LEAGUE_WAR_WAITTING"));
    // The war's two sides are the guild's battle list, which its manager keeps for the map.
    state::league().takeBattleList(list);
    Router::moduleOpen(Module::LEAGUE, LeagueWarSceneArgs{});
}

}  // namespace korvane
