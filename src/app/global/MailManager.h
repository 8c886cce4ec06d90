#pragma once

#include <cstdint>

#include "app/comm/MailClaims.h"
#include "app/global/Changed.h"
#include "app/global/RecordList.h"
#include "app/protobuf/logic/Mission.pb.h"

namespace korvane {

/// The player's mail box as its last query gave it, with the claims and removals answered since. Every write says so
/// through `changed`.
class MailManager {
public:
    using Mail = ConfigMsg_pb::MissionRewardList;

    /// Raised after a query, a claim or a removal has been merged.
    Changed changed;

    /// False until the box has been asked for.
    bool known() const { return asked; }
    const RecordList<Mail, &Mail::id>& mails() const { return box; }

    /// What the last claim credited named: a mail's id, or `kEveryMail`; 0 before the first.
    std::int64_t lastClaim() const { return last_claim; }

    void setMails(const LogicMsg_pb::RewardQueryList& list);
    /// Marks the mail claimed, or every mail with `kEveryMail`.
    void markClaimed(std::int64_t id);
    void remove(std::int64_t id);

private:
    RecordList<Mail, &Mail::id> box;
    bool asked = false;
    std::int64_t last_claim = 0;
};

namespace state {

/// The session's mail box. Throws before the first login.
MailManager& mail();

}  // namespace state

}  // namespace korvane
