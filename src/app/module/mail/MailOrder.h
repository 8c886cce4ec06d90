#pragma once

#include <vector>

#include "app/global/RecordList.h"
#include "app/protobuf/config/Reward.pb.h"

namespace korvane {

using Mail = ConfigMsg_pb::MissionRewardList;

/// Waiting mails before claimed ones, and within each the later first.
bool sortfunction(const Mail& a, const Mail& b);

/// A mail is claimed, or read when it carries nothing.
inline bool isClaimed(const Mail& mail) {
    return mail.is_delete() != 0;
}

/// The mails in the order of the box.
std::vector<const Mail*> sortedMails(const google::protobuf::RepeatedPtrField<Mail>& mails);
std::vector<const Mail*> sortedMails(const RecordList<Mail, &Mail::id>& mails);

}  // namespace korvane
