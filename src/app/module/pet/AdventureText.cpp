/*
 * Builds the texts of the adventure views from the adventure's data, the tables and the player's
 * state. An event's text takes two steps: `commonSlots` sets slots 1, 3 and 6, then `eventText`
 * adds 2, 4, 5 and 7 and lets `fillMarks` put them into the row's text. Slots count from 1, the
 * array from 0.
 */
#include "app/module/pet/AdventureText.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "app/csv/rows/ItemRow.h"
#include "app/global/PetManager.h"
#include "app/global/PlayerManager.h"
#include "app/module/pet/PetFrame.h"
#include "app/text/Markup.h"

namespace korvane::adventure {

// With the keys "a" for slot 1 and "ab" for slot 2, "$abc" becomes the value of slot 2 followed by
// "c". `text` shrinks from the front and values go only into `filled`, so a `$` inside a value is
// never read as a mark.
std::string fillMarks(std::string_view text, const std::vector<cells::Slot>& marks, const TextSlots& slots) {
    std::string filled;
    for (auto dollar = text.find('$'); dollar != text.npos; dollar = text.find('$')) {
        filled += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
        const cells::Slot* match = nullptr;
        for (const auto& mark : marks) {
            const bool longer = !match || mark.name.size() > match->name.size();
            if (!mark.name.empty() && text.starts_with(mark.name) && longer) match = &mark;
        }
        if (!match) {
            // Only the `$` is copied and the search goes on right behind it, so "$$a" still finds
            // the mark at its second `$`.
            filled += '$';
            continue;
        }
        text.remove_prefix(match->name.size());
        // A known key whose slot lies outside 1 to 7 is dropped from the text with nothing in its
        // place.
        if (match->slot >= 1 && match->slot <= kTextSlots) filled += literal(slots[match->slot - 1]);
    }
    return filled += text;
}

std::string getRewardsDetial(const LogicMsg_pb::AdventureEventInfo& event) {
    std::vector<std::string> parts;
    for (const auto& reward : event.rewards()) {
        if (const auto item = csv<ItemRow>(reward.id()))
            parts.push_back(fmt::format("{}X{}", item->name(), reward.value()));
    }
    return fmt::format("{}", fmt::join(parts, ","));
}

std::string eventText(const PetEventRow& row, const LogicMsg_pb::AdventureEventInfo& event, TextSlots slots) {
    slots[1] = event.target_pet_name();
    slots[3] = std::to_string(event.target_pet_power());
    slots[4] = getRewardsDetial(event);
    slots[6] = event.target_name();
    return fillMarks(row->dec(), row->dec_argu(), slots);
}

std::vector<std::int64_t> teamOf(const LogicMsg_pb::AdventureInfo& info) {
    std::vector<std::int64_t> team;
    for (const auto id : {info.id_pet1(), info.id_pet2(), info.id_pet3()}) {
        if (id != 0) team.push_back(id);
    }
    return team;
}

std::string getMyTeamLeaderName(const LogicMsg_pb::AdventureInfo& info, bool first_slot_only) {
    const auto team = first_slot_only ? std::vector<std::int64_t>{info.id_pet1()} : teamOf(info);
    for (const auto& pet : state::pet().getPetList()) {
        // With `first_slot_only` the team may be just the id 0 of an empty slot, so a listed pet
        // with id 0 must not match it.
        if (pet->id() == 0 || std::ranges::count(team, pet->id()) == 0) continue;
        const auto row = pet_frame::rowOf(*pet);
        return row ? row->name() : std::string();
    }
    return {};
}

std::int64_t teamPower(const std::vector<std::int64_t>& pet_ids) {
    // Summed with fractions and cut once at the end: 10.6 and 10.6 give 21, not 20.
    double power = 0;
    for (const auto id : pet_ids) {
        if (id == 0) continue;
        if (const auto pet = state::pet().getPetList().find(id)) power += pet->attrs().power();
    }
    return static_cast<std::int64_t>(power);
}

TextSlots commonSlots(const LogicMsg_pb::AdventureInfo& info, bool first_slot_only) {
    TextSlots slots;
    slots[0] = getMyTeamLeaderName(info, first_slot_only);
    // The flag affects only the leader's name; the power is that of the whole team either way.
    slots[2] = std::to_string(teamPower(teamOf(info)));
    slots[5] = state::player().name();
    return slots;
}

std::string clock(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    // Hours do not wrap into days: 360000 seconds give "100:00:00".
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

}  // namespace korvane::adventure
