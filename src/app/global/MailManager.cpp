#include "app/global/MailManager.h"

namespace korvane {

void MailManager::setMails(const LogicMsg_pb::RewardQueryList& list) {
    box.replace(list);
    asked = true;
    changed.emit();
}

void MailManager::markClaimed(std::int64_t id) {
    for (const auto& mail : box) {
        if (id == kEveryMail || mail->id() == id) mail->set_is_delete(1);
    }
    last_claim = id;
    changed.emit();
}

void MailManager::remove(std::int64_t id) {
    if (box.erase(id)) changed.emit();
}

}  // namespace korvane
