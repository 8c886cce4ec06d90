/*
 * Builds boxes of mails that carry only an id, a reward time and a claimed mark, sorts them
 * through sortedMails and compares the ids that come out.
 */
#include <gmock/gmock.h>

#include "app/module/mail/MailOrder.h"

namespace korvane {
namespace {

Mail mail(std::int64_t id, int time, int claimed) {
    Mail made;
    made.set_id(id);
    made.set_reward_time(time);
    made.set_is_delete(claimed);
    return made;
}

std::vector<std::int64_t> order(const std::vector<Mail>& mails) {
    google::protobuf::RepeatedPtrField<Mail> box(mails.begin(), mails.end());
    std::vector<std::int64_t> ids;
    for (const auto* sorted : sortedMails(box)) ids.push_back(sorted->id());
    return ids;
}

TEST(MailOrder, WaitingMailsComeFirstAndEachGroupNewestFirst) {
    struct Case {
        std::vector<Mail> box;
        std::vector<std::int64_t> expected;
    };
    // The mark outweighs the time: a claimed mail of time 2,000,000,000 still follows a waiting
    // one of time 0. An empty box gives an empty list.
    const Case cases[] = {
        {{mail(1, 100, 1), mail(2, 50, 0), mail(3, 300, 1)}, {2, 3, 1}},
        {{mail(1, 100, 0), mail(2, 200, 0), mail(3, 300, 1)}, {2, 1, 3}},
        {{mail(1, 2'000'000'000, 1), mail(2, 0, 0)}, {2, 1}},
        {{}, {}},
    };
    for (const auto& [box, expected] : cases) EXPECT_THAT(order(box), testing::ElementsAreArray(expected));
    // Sorting needs a strict order, so with equal keys neither mail may come before the other.
    EXPECT_FALSE(sortfunction(mail(1, 5, 0), mail(2, 5, 0)) || sortfunction(mail(2, 5, 0), mail(1, 5, 0)))
        << "equal in both keys";
}

}  // namespace
}  // namespace korvane
