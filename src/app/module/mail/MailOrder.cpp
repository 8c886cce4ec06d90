#include "app/module/mail/MailOrder.h"

#include <algorithm>
#include <tuple>

namespace korvane {

bool sortfunction(const Mail& a, const Mail& b) {
    return std::tuple(isClaimed(a), -std::int64_t{a.reward_time()}) <
           std::tuple(isClaimed(b), -std::int64_t{b.reward_time()});
}

std::vector<const Mail*> sortedMails(const google::protobuf::RepeatedPtrField<Mail>& mails) {
    std::vector<const Mail*> sorted;
    for (const auto& mail : mails) sorted.push_back(&mail);
    std::ranges::stable_sort(sorted, [](const Mail* a, const Mail* b) { return sortfunction(*a, *b); });
    return sorted;
}

}  // namespace korvane
