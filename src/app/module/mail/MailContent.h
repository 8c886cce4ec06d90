#pragma once

#include <cstdint>

#include "app/module/mail/MailOrder.h"
#include "app/system/PopupLayer.h"
#include "engine/widget/Button.h"
#include "engine/widget/ListView.h"

namespace korvane {

class MailLayer;

/// One mail of the box: it claims what the mail carries, or reads it when it carries nothing, and removes it once
/// claimed. Its requests go through the box, which tells it when they are answered.
class MailContent : public PopupLayer {
public:
    static constexpr int kZ = 999999;

    MailContent(Mail mail, Ref<MailLayer> box);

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

    Mail mail;
    Ref<MailLayer> box;
    Ref<Node> root;
    Ref<ListView> list_annex;
    Ref<Button> btn_receive;
};

}  // namespace korvane
