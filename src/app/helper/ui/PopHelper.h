#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/Prelude.h"
#include "app/config/Constants.h"
#include "app/helper/ui/Bubble.h"
#include "app/text/Markup.h"
#include "engine/widget/Button.h"

namespace Base_pb {
class Int32IDValueArray;
}
namespace ConfigMsg_pb {
class MissionRewardList;
}
namespace LogicMsg_pb {
class ItemInfo;
}

namespace korvane {

class EquipPosUpRow;
struct SingleRankArgs;

/// A button of a dialog box: `{answer}`, `{answer, title}`, or `{}` for one that only closes the box. The answer is
/// made from `owned(this, ...)` or `handler(this, ...)` when it reaches a screen, so that one that comes after the
/// screen has gone closes the box and calls nothing, or is a plain function when it reaches no node.
template <class... Args>
struct BoxButton {
    Answer<void(Args...)> handler;
    /// Empty for the usual one.
    std::string title;
};

/// The first button of an alert, answered as a `BoxButton` is.
struct AlertButton {
    Answer<void()> handler;
    std::string title;
    /// Markup that the button shows in place of its title, such as a cost with its currency's icon, at `rich_size`.
    std::string rich_title;
    double rich_size = 20;
    bool keep_open = false;
};

using InputButton = BoxButton<const std::string&>;

struct ItemBuyOptions {
    /// Its handler gets the server's reply to a good purchase.
    BoxButton<const Base_pb::Int32IDValueArray&> ok;
    BoxButton<> cancel;
    int count = 1;
};

struct ItemPopOptions {
    /// Puts the tutorial's spotlight on the close button.
    bool guide = false;
    /// Runs when the close button is pressed, and not when the mask is tapped.
    Answer<void()> callback;
    /// Runs the callback as soon as the icons have come in.
    bool call_after_show = false;
    /// Leaves several entries of one item apart.
    bool keep_split = false;
};

/// The flags of the configuration's `ONCE_SURE`.
enum class OnceKey { DIAMOND_ONCE, EQUIP_SPECIAL_ONCE };

}  // namespace korvane

/// Tells the player something, or asks. All texts are rich-text markup, so names go in through `literal`.
namespace korvane::helper::pop {

// On the overlay layer, above every scene and across scene changes.

/// Prepares a new overlay layer for floating messages; `createNotifyLayer` calls it.
void init();
/// Empties the overlay layer. Announcements that wait are kept.
void clear();

/// A floating message. An empty text or handle shows nothing.
void message(std::string_view text);
void message(Ref<Node> content);
/// Says which attribute a newly unlocked gun raises.
void gunGet(int gun_id);
void equip_suit(const std::vector<std::string>& texts);

/// Counts up a change of combat power behind the text. `powerClearGroup` removes those shown as `grouped`.
/// None is shown while a result lies on the screen.
void power(std::string_view text, std::int64_t from, std::int64_t to, bool grouped = false);
void powerClearGroup();
/// Marks `result` as telling the outcome of an action, as a result pop-up or a banner does. The power figures
/// shown are taken away, since it tells the change itself, and none comes over it while it is shown.
void showsResult(Node& result);

/// Queues an announcement for the scrolling bar.
void rollmsg(std::string text);
/// The banner around one of the pictures of `SuccesWord`.
void success(std::string_view word);

// On the running scene.

struct WaitingOptions {
    std::string_view reason = "global";
    /// The running scene unless given.
    Ref<Node> parent;
    /// A release removes the indicator whatever other reasons it has.
    bool force = false;
};

/// Sets or releases one reason of the waiting indicator, which keeps all touches from the scene while it has any.
void waiting(bool on = true, const WaitingOptions& options = {});

// The dialog boxes of "app/module/alert/". Each is put on the running scene, returned, and needs an answer.

/// What an answer ends with that carries data but reaches no screen: the running scene, on which the box stands and
/// with which it goes, as in `{owned(runningScene(), [url] { openUrl(url); })}`.
Owner runningScene();

/// With one button. Handlers run after the alert has gone.
Ref<Node> alert(const std::string& text, AlertButton ok = {});
/// With two: `alert(LANG("SELL_SURE"), {handler(this, &Bag::sell)}, {})`, or `{owned(this, [this] { sell(); })}`.
Ref<Node> alert(const std::string& text, AlertButton ok, BoxButton<> cancel);
/// Asks for a line of text, which either button's handler gets.
Ref<Node> input(const std::string& text, InputButton ok, InputButton cancel = {}, std::string_view default_text = {});
/// Buys a count of an item for diamonds.
Ref<Node> itemBuy(int item_id, ItemBuyOptions options = {});
/// Asks before diamonds are spent in that way, until the player has once agreed in this session.
void pointWarning(PointWarning key, const std::string& text, Answer<void()> on_ok);
/// A confirmation whose tick box sets the flag of `key`. The caller skips it while that flag is set.
Ref<Node> once(const std::string& title, const std::string& text, OnceKey key, Answer<void()> on_ok,
               Answer<void()> on_cancel = {});

// The pop-ups that tell of a gain. A tap on the mask closes them.

/// The rewards of a reply, or of `rewardList`.
Ref<Node> item(const ConfigMsg_pb::MissionRewardList& rewards, ItemPopOptions options = {});
/// A refine step, from the record as it was before.
Ref<Node> equip_jin(const LogicMsg_pb::ItemInfo& before);
/// A quality advance. `slot_level` is the row of the slot in which the piece is worn, and may be missing.
Ref<Node> equip_jin(const LogicMsg_pb::ItemInfo& before, const LogicMsg_pb::ItemInfo& after,
                    const EquipPosUpRow& slot_level);

enum class ShareOffer { UnlessRewarded, Always };
/// Offers to share an occasion. Empty when nothing opens, as for a player to whom sharing is closed.
Ref<Node> share(ShareType type, ShareOffer offer = ShareOffer::UnlessRewarded);
/// One of the guild's rankings.
Ref<Node> singleRankLayer(const SingleRankArgs& args);

}  // namespace korvane::helper::pop
