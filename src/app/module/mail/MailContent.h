#pragma once

#include <cstdint>

#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/module/mail/MailOrder.h"
#include "engine/widget/Button.h"
#include "engine/widget/ListView.h"

namespace korvane {

/// One mail of the box: it claims what the mail carries, or reads it when it carries nothing, and removes it once
/// claimed. It sends through the box's requests, each with the mail's id, and the box tells it when they are answered.
class MailContent : public PopupLayer {
public:
    /// A claim or a removal of the box, sent with the id of the mail that it names.
    using Through = SendThrough<void, std::int64_t>;

    MailContent(Mail mail, Through claim, Through remove);

    std::int64_t mailId() const { return mail.id(); }
    /// The box has credited a claim of this mail, or of all with this one among them. The box shows what a claim of
    /// all brings.
    void onClaimed(bool with_all = false);
    void onRemoved();

protected:
    void onEnter() override;

private:
    bool hasAttachments() const { return mail.list_size() > 0; }
    void showAnnex();
    void showButton();
    void onBtnReceive();
    void sendClaim(Ref<Widget> button = {});

    Mail mail;
    Through claim;
    Through remove;
    Ref<Node> root;
    Ref<ListView> list_annex;
    Ref<Button> btn_receive;
};

}  // namespace korvane
