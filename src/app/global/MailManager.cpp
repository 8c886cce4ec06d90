/*
 * Keeps the mail box in step with the answers to queries, claims and removals; a claimed mail
 * stays in it, flagged, until it is removed or queried anew.
 */
#include "app/global/MailManager.h"

namespace korvane {

void MailManager::setMails(const LogicMsg_pb::RewardQueryList& list) {
    box.replace(list);
    asked = true;
    changed.emit();
}

void MailManager::markClaimed(std::int64_t id) {
    box.editIf([id](const Mail& mail) { return id == kEveryMail || mail.id() == id; },
               [](Mail& mail) { mail.set_is_delete(1); });
    last_claim = id;
    changed.emit();
}

void MailManager::remove(std::int64_t id) {
    if (box.erase(id)) changed.emit();
}

}  // namespace korvane
