/*
 * Shows the dialogue manager's front line: the speaker's name and bust on one side, the words
 * typed out by a repeating timer. A tap stops the typing, drops the front line and calls
 * makeDialog() again, until an empty queue closes the layer and runs the guide's callback. The
 * queue and the sides belong to the manager; this layer keeps just the typing state.
 */
#include "app/hints/guide/DialogLayer.h"

#include "app/config/Config.h"
#include "app/csv/rows/MapNpcRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/helper/ui/ArmatureHelper.h"
#include "app/hints/guide/DialogManager.h"
#include "app/hints/guide/GuideManager.h"
#include "app/text/MyString.h"
#include "engine/base/Runtime.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr double kSecondsPerCharacter = 0.02;
constexpr int kBustZ = 1;
constexpr int kPanelZ = 9999;

}  // namespace

DialogLayer::DialogLayer() {
    name("DialogLayer");
    root = Layouts::loadJson(*this, "ChatGuide.csb");
    root->hide();
    root->child("panel_say")->zOrder(kPanelZ);
    const auto tap_area = root->child<Widget>("bg");
    tap_area->size(size()).pos(Vec2() - root->box().origin());
    tap_area->onTouch(ClickServices::tintClickHandler(this, &DialogLayer::onNextOrEnd));
}

void DialogLayer::makeDialog() {
    const auto line = state::dialog().cur_hero_content();
    if (!line) {
        // The old layer goes before the callback runs, so a dialogue that the callback opens is
        // not removed with it.
        state::dialog().cleanDialogLayer();
        state::guide().callEndBack();
        return;
    }
    root->show();
    showSpeaker(line->speaker_id);
    startTyping(line->words);
}

void DialogLayer::onNextOrEnd() {
    typing.cancel();
    state::dialog().delete_cur_content();
    makeDialog();
}

void DialogLayer::showSpeaker(int speaker_id) {
    const auto speaker = csv<MapNpcRow>(speaker_id);
    // A speaker whom the table does not know says the line without a name or a figure, and the sides stay.
    if (!speaker) {
        root->child<Text>("panel_say/title")->setRich("");
        for (const auto* place : {"half", "half_2"}) root->child(place)->hide();
        return;
    }
    // takeSide() changes the manager's memory of the last speaker, so it is asked once for a line.
    const bool first_side = state::dialog().takeSide(speaker_id) == DialogManager::Side::First;
    root->child<Text>("panel_say/title")->setRich("<j>" + speaker->npc_name());
    root->child(first_side ? "half_2" : "half")->hide();
    const auto place = root->child(first_side ? "half" : "half_2");
    place->show();
    if (const auto bust = helper::armature::createHalf(speaker->bust_bone(), place)) {
        bust->play(speaker->half_action(), true).zOrder(kBustZ);
    }
}

void DialogLayer::startTyping(const std::string& words) {
    characters = helper::mystring::splitUTF8(words);
    typed = 0;
    // Right-to-left text starts with its own markup, which has to stay in front of everything
    // typed later.
    markup = ISLEFT() ? "" : "<=>";
    root->child<Text>("panel_say/content")->setRich(markup);
    typing.cancel();
    typing = runtime().scheduler.every(this, kSecondsPerCharacter, [this] { typeNext(); });
}

void DialogLayer::typeNext() {
    if (typed == characters.size()) return typing.cancel();
    const auto& character = characters[typed++];
    // "@" and the character after it become one tag in a single tick, so that half a tag is never
    // shown: "a@rb" grows as "a", "a<r>", "a<r>b". An "@" at the very end is typed as it is.
    const bool switches_color = character == "@" && typed < characters.size();
    markup += switches_color ? "<" + characters[typed++] + ">" : character;
    root->child<Text>("panel_say/content")->setRich(markup);
}

}  // namespace korvane
