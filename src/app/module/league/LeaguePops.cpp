/*
 * Builds the three guild pop-ups: founding a guild, editing the notice and accusing the head. None
 * of them sends a request itself; each hands the confirmed result to the callback it was given,
 * once it has removed itself. The callback is copied before the removal, because the pop-up that
 * holds it may be destroyed by it.
 */
#include "app/module/league/LeaguePops.h"

#include "app/component/EditBox.h"
#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/text/Markup.h"
#include "engine/widget/Text.h"
#include "engine/widget/TextField.h"

namespace korvane {
namespace {

/// Runs `action` after the pop-up has gone.
void bindClosing(Ref<Node> button, PopupLayer& popup, std::function<void()> action) {
    const Ref<PopupLayer> self(&popup);
    button.as<Widget>()->onTouch(ClickServices::commClickHandler(Owner(&popup), [self, action](Ref<Widget>) {
        // The copy lives on the stack, since removing the pop-up may destroy this handler together
        // with the action that it captured.
        const auto run = action;
        if (self) self->removeFromParent();
        if (run) run();
    }));
}

}  // namespace

LeagueCreate::LeagueCreate(Answer<void(const std::string&)> created) : on_create(std::move(created)) {
    name("LeagueCreate");
    const auto root = Layouts::loadJson(*this, "LeagueCreate.csb");
    input = EditBox::convertTextField(root->child<TextField>("bg/input"), {}, Align::Center);
    root->child<Widget>("bg/btn_create")->onTouch(ClickServices::commClickHandler(Owner(this), [this](Ref<Widget>) {
        onCreate();
    }));
    root->child<Widget>("bg/btn_cancel")->onTouch(ClickServices::commCloseHandler(this));
    helper::action::scalePop(root->child("bg"));
}

// An empty name brings a message and leaves the pop-up open for another try.
void LeagueCreate::onCreate() {
    const auto text = input->getString();
    if (text.empty()) return helper::pop::message(LANG("LEAGUE_NO_EMPTY"));
    // Both the text and the callback are local by the time the pop-up goes, so the call below
    // touches no member.
    const auto send = on_create;
    removeFromParent();
    if (send) send(text);
}

LeagueChange::LeagueChange(const std::string& notice, Answer<void(const std::string&)> on_ok) {
    name("LeagueChange");
    const auto root = Layouts::loadJson(*this, "LeagueChange.csb");
    // A notice runs over several lines, which the single-line edit box would cut.
    input = root->child<TextField>("bg/panel/input");
    input->text(notice);
    const Ref<TextField> field = input;
    bindClosing(root->child("bg/btn_ok"), *this, [field, on_ok] {
        auto text = field ? field->text() : std::string{};
        // The Return that ends the typing adds no empty line of its own.
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        if (on_ok) on_ok(text);
    });
    root->child<Widget>("bg/btn_cancel")->onTouch(ClickServices::commCloseHandler(this));
    helper::action::scalePop(root->child("bg"));
}

LeagueAccuse::LeagueAccuse(const std::string& head_name, Answer<void()> on_sure) {
    name("LeagueAccuse");
    const auto root = Layouts::loadJson(*this, "LeagueAccuse.csb");
    // The name is a player's own text, so it goes through literal before it joins the marked-up
    // sentence.
    root->child<Text>("bg/txt_bg/Text_2")->setRich(LANG("LEAGUE_ACCUSE_INFO", {{"name", literal(head_name)}}));
    bindClosing(root->child("bg/btn_sure"), *this, std::move(on_sure));
    root->child<Widget>("bg/btn_cancel")->onTouch(ClickServices::commCloseHandler(this));
    helper::action::scalePop(root->child("bg"));
}

}  // namespace korvane
