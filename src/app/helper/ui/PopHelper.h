#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/Prelude.h"
#include "app/helper/text/Markup.h"
#include "engine/scene/Node.h"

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
void power(std::string_view text, std::int64_t from, std::int64_t to, bool grouped = false);
void powerClearGroup();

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

}  // namespace korvane::helper::pop
