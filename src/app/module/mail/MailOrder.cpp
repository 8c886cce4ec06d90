/*
 * Gathers pointers to the caller's mails and sorts those, so the result owns nothing and lasts
 * only while the container keeps its elements.
 */
#include "app/module/mail/MailOrder.h"

#include <algorithm>
#include <tuple>

namespace korvane {

bool sortfunction(const Mail& a, const Mail& b) {
    // False sorts before true, and negated times turn ascending order round: 80 and 50 become -80
    // and -50, so the later mail leads.
    return std::tuple(isClaimed(a), -std::int64_t{a.reward_time()}) <
           std::tuple(isClaimed(b), -std::int64_t{b.reward_time()});
}

namespace {

std::vector<const Mail*> sortedAll(std::vector<const Mail*> mails) {
    std::ranges::stable_sort(mails, [](const Mail* a, const Mail* b) { return sortfunction(*a, *b); });
    return mails;
}

}  // namespace

std::vector<const Mail*> sortedMails(const google::protobuf::RepeatedPtrField<Mail>& mails) {
    std::vector<const Mail*> all;
    for (const auto& mail : mails) all.push_back(&mail);
    return sortedAll(std::move(all));
}

std::vector<const Mail*> sortedMails(const RecordList<Mail, &Mail::id>& mails) {
    std::vector<const Mail*> all;
    for (const auto& mail : mails) all.push_back(&*mail);
    return sortedAll(std::move(all));
}

}  // namespace korvane
