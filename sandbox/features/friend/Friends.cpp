// Friends, their requests and the blacklist, with the energy that friends give each other once a day.

#include "sandbox/features/friend/Friends.h"

#include "app/comm/SocialRules.h"
#include "sandbox/Feature.h"
#include "sandbox/core/Changes.h"

namespace sandbox {
namespace {

using korvane::canGiveEnergy;
using korvane::canTakeEnergy;

/// The requests that a role has received and not answered.
const Record<FriendApplyInfoList> kApplies{"friend_applies"};

/// A role takes no more requests than this at a time.
constexpr int kMostApplies = 30;
constexpr int kRecommendations = 6;
// Stands in place of a player's id in the energy requests and means all friends at once.
constexpr std::int64_t kEveryone = -1;

// Equal times, as for a player who has neither logged in nor out, count as offline.
bool isOnline(const PlayerInfo& player) {
    return player.login_time() > player.logout_time();
}

/// The player that a request names, by id or else by name.
Role& named(Role& role, std::int64_t id, const std::string& name) {
    auto& world = role.world;
    for (const auto& account : world.accounts()) {
        const auto& player = world.role(account).player();
        // An id other than 0 decides alone and the name is then ignored. With id 0 the first
        // account of that name is taken, and an empty name matches nobody, so a request with
        // neither is refused.
        if (id != 0 ? player.account_id() == id : !name.empty() && player.name() == name) return world.role(account);
    }
    refuse(ERROR_FRIEND_TARGET_NOT_EXIST);
}

// Blocked players stand in the same list and must not use up places for friends. The plus turns
// the enum value into a plain integer for the comparison.
int friendCount(Role& role) {
    const auto& list = role.get(kFriends).list();
    return static_cast<int>(std::ranges::count(list, +FRIEND_TYPE_FRIEND, &FriendInfo::type));
}

std::int64_t idOf(Role& role) {
    return role.player().account_id();
}

/// Sets or adds the role's entry for that player, and gives it.
FriendInfo& enter(Role& role, std::int64_t account_id, int type) {
    // A player has at most one entry in a role's list, either as a friend or as blocked, so a
    // change of type reuses the entry.
    auto* entry = entryFor(role, account_id);
    if (!entry) {
        entry = role.get(kFriends).add_list();
        entry->set_target_id(account_id);
        entry->set_add_time(role.world.now());
    }
    // A change of type wipes the energy and gift marks but keeps the time the entry was added.
    // With the type unchanged the entry comes back as it was, which makes a second call harmless.
    if (entry->type() != type) {
        const int added = entry->add_time();
        entry->Clear();
        entry->set_target_id(account_id);
        entry->set_add_time(added);
        entry->set_type(type);
    }
    return *entry;
}

// Clears this role's side alone; unfriend does the same for the other side and tells that player.
void forget(Role& role, std::int64_t account_id) {
    removeIf(*role.get(kFriends).mutable_list(), [&](auto& entry) { return entry.target_id() == account_id; });
}

// Tells whether there was a request to take away. answerApply uses that as its check that the
// request exists, and befriend to decide whether to send a notice.
bool withdrawApply(Role& role, std::int64_t from) {
    auto& applies = *role.get(kApplies).mutable_list();
    const int before = applies.size();
    removeIf(applies, [&](auto& apply) { return apply.from_id() == from; });
    return applies.size() != before;
}

/// Ends a friendship on the other side, which hears of it.
void unfriend(Role& other, std::int64_t account_id) {
    auto* entry = entryFor(other, account_id);
    // An entry that blocks the role is left standing, so being removed by someone does not lift
    // one's own block on them.
    if (!entry || entry->type() != FRIEND_TYPE_FRIEND) return;
    forget(other, account_id);
    other.push(FRIEND_DELETE, PROTO<Int64ID>(account_id));
}

// Enters the friendship on both sides without checking limits or blocks, which is left to the
// callers. A request in the role's own list is taken off before the call; the one withdrawn here
// is the request the role itself had sent, left over when both had asked.
void befriend(Role& role, Role& other) {
    enter(role, idOf(other), FRIEND_TYPE_FRIEND);
    enter(other, idOf(role), FRIEND_TYPE_FRIEND);
    if (withdrawApply(other, idOf(role))) other.push(FRIEND_APPLY_REMOVE_NOTIFY, PROTO<Int64ID>(idOf(role)));
}

/// Why the role may not ask that player, or 0.
int applyError(Role& role, Role& other) {
    // The checks run in a fixed order and the first that fails gives the reason. Any entry in the
    // role's list rules the request out, as a friend or as a blocked player.
    const auto other_id = idOf(other);
    if (other_id == idOf(role)) return ERROR_FRIEND_APPLY_SELF;
    if (const auto* entry = entryFor(role, other_id)) {
        return entry->type() == FRIEND_TYPE_FRIEND ? ERROR_FRIEND_ALREADY_FRIEND : ERROR_FRIEND_IN_BLACK;
    }
    if (blocks(other, idOf(role))) return ERROR_FRIEND_IN_OTHER_BLACK;
    if (friendCount(role) >= korvane::kFriendMax) return ERROR_FRIEND_ADD_MAX_NUM;
    const auto& applies = other.get(kApplies).list();
    // One open request per pair: a second would show the same player twice in the other's list.
    if (findBy(applies, &FriendApplyInfo::from_id, idOf(role))) return ERROR_FRIEND_APPLY_EXISTS;
    if (applies.size() >= kMostApplies) return ERROR_FRIEND_BE_APPLY_LIMIT;
    return 0;
}

void askToBefriend(Role& role, Role& other) {
    // One who has asked the role already becomes a friend at once.
    if (findBy(role.get(kApplies).list(), &FriendApplyInfo::from_id, idOf(other))) {
        // Taken off first, as befriend clears only the request that goes the other way.
        withdrawApply(role, idOf(other));
        befriend(role, other);
        return;
    }
    // Just the id and the time are stored. The player's card is added by appliesOf when the list
    // is read, so it shows the name and level of that moment.
    auto& apply = *other.get(kApplies).add_list();
    apply.set_from_id(idOf(role));
    apply.set_apply_time(role.world.now());
}

FriendAdd applyToOne(Role& role, const FriendAdd& request) {
    auto& other = named(role, request.id(), request.name());
    if (const int error = applyError(role, other)) refuse(error);
    askToBefriend(role, other);
    auto reply = request;
    // The reply carries both the id and the name of the player found, so a request made by name
    // alone learns the id.
    reply.set_id(idOf(other));
    reply.set_name(other.player().name());
    return reply;
}

/// Asks each player that can be asked; refuses only when none could.
void applyToMany(Role& role, const FriendAddList& request) {
    int first_error = 0;
    int asked = 0;
    for (const auto& each : request.list()) {
        auto& other = named(role, each.id(), each.name());
        // Each player is checked after those before have been asked, so one named twice is asked
        // once and passed over the second time.
        if (const int error = applyError(role, other)) {
            if (first_error == 0) first_error = error;
            continue;
        }
        askToBefriend(role, other);
        ++asked;
    }
    // With one of three players asked, the errors of the other two are dropped. When nobody was
    // asked, the first error is given, and an empty list counts as a bad parameter.
    if (asked == 0) refuse(first_error != 0 ? first_error : ERROR_REQUEST_PARAM_ERROR);
}

FriendApplyInfoList appliesOf(Role& role) {
    // The cards go onto a copy, so the stored requests stay without them.
    auto applies = role.get(kApplies);
    for (auto& apply : *applies.mutable_list()) *apply.mutable_info() = cardOf(role.world.role(apply.from_id()));
    return applies;
}

/// Value 1 approves, 0 refuses.
Int64IDValue answerApply(Role& role, const Int64IDValue& request) {
    // Both answers take the request off the list, and an answer to a request that is not there is
    // refused.
    require(withdrawApply(role, request.id()), ERROR_FRIEND_APPLY_NOT_EXIST);
    if (request.value() != 0) {
        auto& other = role.world.role(request.id());
        // Checked anew on both sides, since either list may have filled up, or a block been set,
        // after the request was made.
        require(friendCount(role) < korvane::kFriendMax, ERROR_FRIEND_ADD_MAX_NUM);
        require(friendCount(other) < korvane::kFriendMax, ERROR_FRIEND_TOO_MUCH);
        require(!blocks(other, idOf(role)), ERROR_FRIEND_IN_OTHER_BLACK);
        befriend(role, other);
    }
    return request;
}

/// Takes a friend or a blocked player off the list.
Int64ID removeEntry(Role& role, const Int64ID& request) {
    require(entryFor(role, request.id()), ERROR_FRIEND_NOT_EXIST);
    forget(role, request.id());
    // Does nothing when the entry removed was a blocked player, because the other side then has no
    // friendship to end.
    unfriend(role.world.role(request.id()), idOf(role));
    return request;
}

FriendInfo blockPlayer(Role& role, const FriendAdd& request) {
    auto& other = named(role, request.id(), request.name());
    require(idOf(other) != idOf(role), ERROR_FRIEND_ADD_SELF);
    require(!blocks(role, idOf(other)), ERROR_FRIEND_IN_BLACK);
    // The friendship ends on the other side, and requests in both directions go, before the entry
    // turns into a block. A request left behind could otherwise be approved and make the blocked
    // player a friend again.
    unfriend(other, idOf(role));
    withdrawApply(role, idOf(other));
    withdrawApply(other, idOf(role));
    // A copy of the stored entry, so the card added to it goes out with the reply alone.
    auto entry = enter(role, idOf(other), FRIEND_TYPE_BLACKLIST);
    *entry.mutable_info() = cardOf(other);
    return entry;
}

FriendInfoList friendList(Role& role) {
    auto list = withCards(role.world, role.get(kFriends));
    list.set_friend_max(korvane::kFriendMax);
    return list;
}

/// Players whom the role might ask, strongest first: not those it has an entry for, has asked or is asked by.
PlayerSimpleInfoList recommend(Role& role) {
    PlayerSimpleInfoList found;
    const auto& asking = role.get(kApplies).list();
    for (int number = 1; number <= kBotCount && found.list_size() < kRecommendations; ++number) {
        auto& other = bot(role.world, number);
        // applyError lets these players through, since asking them back is allowed, so they are
        // left out here.
        if (findBy(asking, &FriendApplyInfo::from_id, idOf(other))) continue;
        // A role whose own friend list is full gets an empty list, as applyError then fails for
        // each bot.
        if (applyError(role, other) == 0) *found.add_list() = cardOf(other);
    }
    return found;
}

PlayerSimpleInfo searchPlayer(Role& role, const FriendAdd& request) {
    return cardOf(named(role, request.id(), request.name()));
}

// Runs act on one friend or on all. The second argument tells act which: for one friend it must
// refuse with the reason itself, and for all it returns false to pass the friend over. Only
// entries that changed are sent back.
template <class Act>
FriendInfoList forFriends(Role& role, std::int64_t id, int none_error, Act act) {
    FriendInfoList changed;
    if (id != kEveryone) {
        // friendOf refuses a player who is not a friend, so the lookup on the next line finds an
        // entry.
        act(friendOf(role, id), true);
        *changed.add_list() = *entryFor(role, id);
    } else {
        for (auto& entry : *role.get(kFriends).mutable_list()) {
            if (entry.type() == FRIEND_TYPE_FRIEND && act(entry, false)) *changed.add_list() = entry;
        }
        // Nothing changed for anyone, which is answered with the caller's error instead of an
        // empty list.
        require(changed.list_size() > 0, none_error);
    }
    return withCards(role.world, changed);
}

FriendInfoList giveEnergy(Role& role, const Int64ID& request) {
    return forFriends(role, request.id(), ERROR_FRIEND_ENERGY_GIVED, [&](FriendInfo& entry, bool one) {
        if (!canGiveEnergy(entry)) {
            if (one) refuse(ERROR_FRIEND_ENERGY_GIVED);
            return false;
        }
        entry.set_energy_give(static_cast<int>(korvane::EnergyGiven::Yes));
        auto* back = entryFor(role.world.role(entry.target_id()), idOf(role));
        // The gift reaches the friend just when nothing is waiting or taken on that side. Energy
        // already waiting is not doubled, and energy taken today is not offered again. The role's
        // own mark is set either way.
        if (back && back->type() == FRIEND_TYPE_FRIEND &&
            back->energy_receive() == static_cast<int>(korvane::EnergyWaiting::None)) {
            back->set_energy_receive(static_cast<int>(korvane::EnergyWaiting::Waiting));
        }
        return true;
    });
}

FriendInfoList takeEnergy(Role& role, const Int64ID& request) {
    auto& flags = role.flags();
    return forFriends(role, request.id(), ERROR_FRIEND_ENERGY_CANNOT_RECEIVE, [&](FriendInfo& entry, bool one) {
        const int state = entry.energy_receive();
        if (!canTakeEnergy(entry)) {
            if (!one) return false;
            // The two reasons are told apart for a single friend: energy already taken, or none
            // there to take.
            refuse(state == static_cast<int>(korvane::EnergyWaiting::Taken) ? ERROR_FRIEND_ENERGY_RECEIVED
                                                                            : ERROR_FRIEND_ENERGY_CANNOT_RECEIVE);
        }
        // Tested for each friend because the count grows within the run. With a limit of 3 and 1
        // used, five waiting gifts give two, and the other three stay waiting.
        if (flags.energy_receives() >= korvane::kEnergyTakesPerDay) {
            if (one) refuse(ERROR_FRIEND_ENERGY_RECEIVE_MAX);
            return false;
        }
        flags.set_energy_receives(flags.energy_receives() + 1);
        grant(role, REWARD_TYPE_ENERGY, korvane::kEnergyPerGift);
        entry.set_energy_receive(static_cast<int>(korvane::EnergyWaiting::Taken));
        return true;
    });
}

void startDay(Role& role) {
    role.flags().set_energy_receives(0);
    for (auto& entry : *role.get(kFriends).mutable_list()) {
        entry.set_energy_give(0);
        entry.set_gift_send_times(0);
        // Energy not yet taken is kept for the new day. The other entries go back to 0, without
        // which a gift taken yesterday would bar the next one.
        if (!canTakeEnergy(entry)) entry.set_energy_receive(0);
    }
}

void showBadges(Role& role) {
    auto& flags = role.flags();
    flags.set_friend_red(role.get(kApplies).list().empty() ? 0 : 1);
    const auto& list = role.get(kFriends).list();
    flags.set_energy_receive_red(std::ranges::any_of(list, [](auto& entry) { return canTakeEnergy(entry); }) ? 1 : 0);
}

void pushChangedFriends(Role& role, const FriendInfoList& before, const FriendInfoList& after) {
    // Compares the lists by player and sends the entries that differ, with cards added. When there
    // are none, nothing is pushed.
    const auto changed = changedEntries(before, after, &FriendInfo::target_id);
    if (!changed.list().empty()) role.push(FRIEND_LIST_CHANGE_NOTIFY, withCards(role.world, changed));
}

// The veteran's circle: bots that are friends online and offline, two alike but for their power, one who waits to be
// thanked for energy, some who ask to be friends, and one on the blacklist.
constexpr std::array kVeteransFriends{2, 3, 6, 11, 16};
constexpr std::array kOfflineBots{11, 16, 19};
constexpr std::array kEqualVips{2, 3};
constexpr int kSharedVip = 7;
constexpr int kOfflineVip = 10;
constexpr std::array kVeteransApplicants{5, 8, 13};
constexpr int kVeteransFoe = 21;
constexpr int kHoursAway = 5 * 60 * 60;

void makeVeteransCircle(Role& veteran) {
    auto& world = veteran.world;
    for (const int number : kOfflineBots) {
        auto& player = bot(world, number).player();
        // Dividing by the bot's number gives different absences: 18,000 / 11 is about 27 minutes,
        // and 18,000 / 19 about 16.
        player.set_logout_time(world.now() - kHoursAway / number);
        // The login must lie before the logout, or isOnline would show the bot as online.
        player.set_login_time(player.logout_time() - kHoursAway);
        player.set_vip(kOfflineVip);
    }
    for (const int number : kEqualVips) bot(world, number).player().set_vip(kSharedVip);
    for (const int number : kVeteransFriends) {
        auto& other = bot(world, number);
        befriend(veteran, other);
        if (number != kVeteransFriends.back()) {
            // The entry exists already with this type, so enter hands it back unchanged and just
            // the waiting energy is set. The last friend, bot 16, gets none.
            enter(veteran, idOf(other), FRIEND_TYPE_FRIEND)
                .set_energy_receive(static_cast<int>(korvane::EnergyWaiting::Waiting));
        }
    }
    for (const int number : kVeteransApplicants) askToBefriend(bot(world, number), veteran);
    enter(veteran, idOf(bot(world, kVeteransFoe)), FRIEND_TYPE_BLACKLIST);
}

/// Friends who are bots give their energy each morning.
void botsGiveEnergy(Role& role) {
    for (auto& entry : *role.get(kFriends).mutable_list()) {
        if (entry.type() != FRIEND_TYPE_FRIEND || !isBot(role.world.role(entry.target_id()).account)) continue;
        // Set only from 0, so a gift still waiting stays a single one.
        if (entry.energy_receive() == 0) entry.set_energy_receive(static_cast<int>(korvane::EnergyWaiting::Waiting));
    }
}

}  // namespace

// Built from the player's record on each call, so a card is as current as its reply and needs no
// upkeep.
PlayerSimpleInfo cardOf(Role& role) {
    const auto& player = role.player();
    PlayerSimpleInfo card;
    card.set_account_id(player.account_id());
    card.set_name(player.name());
    card.set_level(player.level());
    card.set_hero_id(player.hero_id());
    card.set_vip(player.vip());
    card.set_power(player.power());
    card.set_is_online(isOnline(player) ? 1 : 0);
    card.set_logout_time(player.logout_time());
    card.set_league_name(player.league_name());
    return card;
}

// Gives a pointer into the stored list, or null when there is no entry. It finds friends and
// blocked players alike, so callers that need one of them must look at the type.
FriendInfo* entryFor(Role& role, std::int64_t account_id) {
    return findBy(*role.get(kFriends).mutable_list(), &FriendInfo::target_id, account_id);
}

// A blocked player is refused just like a stranger, with the same error.
FriendInfo& friendOf(Role& role, std::int64_t account_id) {
    auto* entry = entryFor(role, account_id);
    require(entry && entry->type() == FRIEND_TYPE_FRIEND, ERROR_FRIEND_NOT_EXIST);
    return *entry;
}

bool blocks(Role& role, std::int64_t account_id) {
    const auto* entry = entryFor(role, account_id);
    return entry && entry->type() == FRIEND_TYPE_BLACKLIST;
}

// Takes the list by value, so the cards are written to a copy and the stored friends are not
// changed by being read.
FriendInfoList withCards(World& world, FriendInfoList list) {
    for (auto& entry : *list.mutable_list()) *entry.mutable_info() = cardOf(world.role(entry.target_id()));
    return list;
}

void addFriends(Rules& rules) {
    rules.on<FriendAdd>(FRIEND_APPLY, applyToOne);
    rules.on<FriendAddList>(FRIEND_APPLY_MULTI, applyToMany);
    rules.on(FRIEND_APPLY_LIST, appliesOf);
    rules.on<Int64IDValue>(FRIEND_APPLY_APPROVE, answerApply);
    rules.on<Int64ID>(FRIEND_DELETE, removeEntry);
    rules.on<FriendAdd>(FRIEND_BLACKLIST_SET, blockPlayer);
    rules.on(FRIEND_LIST, friendList);
    rules.on(FRIEND_RANDOM_REFRESH, recommend);
    rules.on<FriendAdd>(GET_PLAYER_SIMPLE_INFO, searchPlayer);
    rules.on<Int64ID>(FRIEND_ENERGY_GIVE, giveEnergy);
    rules.on<Int64ID>(FRIEND_ENERGY_RECEIVE, takeEnergy);
    rules.onChange(kFriends, pushChangedFriends);
    // startDay has to come before botsGiveEnergy, which fills only entries that stand at 0. The
    // other way round, friends whose energy was taken yesterday would give none today.
    rules.on_new_day.push_back(startDay);
    rules.on_new_day.push_back(botsGiveEnergy);
    rules.on_veteran.push_back(makeVeteransCircle);
    rules.on_refresh.push_back(showBadges);
}

}  // namespace sandbox
