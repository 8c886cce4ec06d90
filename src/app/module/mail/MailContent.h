#pragma once

#include <cstdint>

#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/module/mail/MailOrder.h"
#include "engine/widget/Button.h"
#include "engine/widget/ListView.h"

namespace korvane {

/// One mail of the box, as the session's mail box holds it: it claims what the mail carries, or reads it when it
/// carries nothing, and removes it once claimed. It sends through the box's requests, each with the mail's id, and
/// follows the mail: claimed by its own claim it shows what came and closes, claimed with all it shows the mark, and
/// gone it closes.
class MailContent : public PopupLayer {
public:
    /// A claim or a removal of the box, sent with the id of the mail that it names.
    using Through = SendThrough<void, std::int64_t>;

    MailContent(std::int64_t mail_id, Through claim, Through remove);

    std::int64_t mailId() const { return mail_id; }

protected:
    void onEnter() override;

private:
    /// The mail as the box has it now; it is held while the pop-up is open.
    const Mail& mail() const;
    bool hasAttachments() const { return mail().list_size() > 0; }
    void showAnnex();
    void showButton();
    void onMailChanged();
    void onBtnReceive();
    void sendClaim(Ref<Widget> button = {});

    std::int64_t mail_id;
    /// Whether the mark of a claimed mail is drawn.
    bool shows_claimed = false;
    Through claim;
    Through remove;
    Ref<Node> root;
    Ref<ListView> list_annex;
    Ref<Button> btn_receive;
};

}  // namespace korvane
