// Each role's mail box. A mail's attachments are granted once, when it is claimed alone or with all the others; a
// claimed mail can then be removed. The city's mail badge is lit while a mail waits.

#include "sandbox/features/mail/Mail.h"

#include "app/comm/MailClaims.h"
#include "sandbox/Feature.h"

namespace sandbox {
namespace {

using korvane::kEveryMail;
constexpr int kDay = 24 * 60 * 60;

const Words kSystem{"系统", "System"};
const Words kGameTeam{"运营团队", "Game Team"};

// Gives the box's own list, not a copy, so whatever the callers add, mark or remove is changed in
// the role's record.
auto& mailsOf(Role& role) {
    return *role.get(kMailBox).mutable_list();
}

// The is_delete field marks a claimed mail, not a removed one: 0 waits, 1 is claimed, and the mail
// stays in the box until removeMail takes it out.
bool isWaiting(const MissionRewardList& mail) {
    return mail.is_delete() == 0;
}

// The reference points into the box, so it must not be used after that mail has been removed.
MissionRewardList& heldMail(Role& role, std::int64_t id) {
    auto* mail = findBy(mailsOf(role), &MissionRewardList::id, id);
    if (!mail) refuse(ERROR_TARGET_NOT_EXIST, Words{"该邮件不存在", "This mail no longer exists"});
    return *mail;
}

Goods attachmentsOf(const MissionRewardList& mail) {
    Goods goods;
    for (const auto& reward : mail.list()) goods.push_back({reward.type_id(), reward.num()});
    return goods;
}

// This doesn't look at the mark itself. Callers check isWaiting first, or the attachments would be
// granted a second time.
void claim(Role& role, MissionRewardList& mail) {
    grant(role, attachmentsOf(mail));
    mail.set_is_delete(1);
}

Int64IDValue claimMail(Role& role, const Int64IDValue& request) {
    // The id kEveryMail stands for the whole box, so no single mail may carry it.
    if (request.id() == kEveryMail) {
        int claimed = 0;
        for (auto& mail : mailsOf(role)) {
            // The comma joins the claim and the count into one statement, so both happen only for
            // a waiting mail.
            if (isWaiting(mail)) claim(role, mail), ++claimed;
        }
        if (claimed == 0) refuse(ERROR_REWARD_GOT, Words{"没有可领取的邮件", "No mail is waiting to be claimed"});
    } else {
        auto& mail = heldMail(role, request.id());
        // A repeated request for the same mail ends here, before anything is granted.
        require(isWaiting(mail), ERROR_REWARD_GOT);
        claim(role, mail);
    }
    return PROTO<Int64IDValue>(request.id(), 0);
}

Int64ID removeMail(Role& role, const Int64ID& request) {
    // Having no attachments makes no difference: a mail that only tells must also be claimed
    // before it can go. The id is checked by heldMail, so an unknown one is refused rather than
    // passed over.
    if (isWaiting(heldMail(role, request.id()))) {
        refuse(ERROR_REWARD_CANNOT_GET, Words{"请先领取邮件中的奖励", "Claim this mail's rewards before removing it"});
    }
    removeIf(mailsOf(role), [&](const auto& mail) { return mail.id() == request.id(); });
    return request;
}

void lightBadge(Role& role) {
    role.flags().set_temp_item_red(std::ranges::any_of(mailsOf(role), isWaiting) ? 1 : 0);
}

// Fills the box with samples of each sort: with and without attachments, waiting and already
// claimed. The ages only set the time shown, and the mails stand in the box in the order they are
// posted here, not by age.
void postVeteransMail(Role& role) {
    postMail(role, {kGameTeam,
                    {"老兵归来", "Welcome Back, Veteran"},
                    {"指挥官，感谢您一路以来的坚守！\n这是一份<y>补给<=>，请查收。",
                     "Commander, thank you for standing with us all this time!\nHere are some <y>supplies<=> for you."},
                    {{REWARD_TYPE_POINT, 300}, {REWARD_TYPE_MONEY, 50000}, {1001, 10}},
                    2 * kDay});
    postMail(role, {kSystem,
                    {"停机维护通知", "Server Maintenance"},
                    {"服务器将于今晚<y>02:00<=>停机维护一小时，届时将无法登录。\n给您带来的不便，敬请谅解。",
                     "The server will be down for an hour from <y>02:00<=> tonight, and nobody can log in meanwhile.\n"
                     "We are sorry for the trouble."},
                    {},
                    kDay});
    postMail(role,
             {kSystem,
              {"竞技场排名奖励", "Arena Ranking Reward"},
              {fmt::format("您在昨日的竞技场中排名第<y>{}<=>，获得以下奖励。", kVeteranLadderRank),
               fmt::format("You were <y>{}th<=> in yesterday's arena, and earned these rewards.", kVeteranLadderRank)},
              {{REWARD_TYPE_ENERGY, 60}, {1002, 2}},
              kDay / 2});
    // Posted as claimed, so its 100 points are listed in the mail but claimMail won't grant them,
    // and it can be removed at once.
    postMail(role, {kSystem,
                    {"开服庆典", "Opening Celebration"},
                    {"庆祝新服开启，全体指挥官获得<y>钻石<=>奖励。",
                     "To celebrate the new server, every commander gets "
                     "<y>diamonds<=>."},
                    {{REWARD_TYPE_POINT, 100}},
                    5 * kDay,
                    true});
    postMail(role, {kGameTeam,
                    {"欢迎来到前线", "Welcome to the Front"},
                    {"指挥官，基地已经准备就绪。", "Commander, your base is ready."},
                    {},
                    6 * kDay,
                    true});
}

}  // namespace

std::int64_t postMail(Role& role, const Mail& mail) {
    auto& posted = *mailsOf(role).Add();
    // This assignment replaces the whole message, so it has to come before the setters; after them
    // it would wipe the id, the texts and the mark.
    posted = rewardList(mail.attachments);
    posted.set_id(role.newId());
    posted.set_sender(role.world.say(mail.sender));
    posted.set_title(role.world.say(mail.title));
    posted.set_description(role.world.say(mail.description));
    // An age of kDay gives a time 86,400 seconds before now.
    posted.set_reward_time(role.world.now() - mail.age);
    posted.set_is_delete(mail.claimed ? 1 : 0);
    posted.set_temp_item_type(TempItemTypeID_Manual);
    return posted.id();
}

void addMail(Rules& rules) {
    rules.on(REWARDS_QUERY, [](Role& role) { return role.get(kMailBox); });
    rules.on<Int64IDValue>(REWARD_GET, claimMail);
    rules.on<Int64ID>(REWARD_LOG_REMOVE, removeMail);
    rules.on_veteran.push_back(postVeteransMail);
    // Posting, claiming and removing leave the badge alone; it is worked out afresh from the box
    // at each refresh.
    rules.on_refresh.push_back(lightBadge);
}

}  // namespace sandbox
