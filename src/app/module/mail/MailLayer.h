#pragma once

#include <cstdint>

#include "app/component/RecordView.h"
#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/global/MailManager.h"
#include "app/helper/links/MailArgs.h"
#include "app/module/mail/MailOrder.h"
#include "app/protobuf/logic/Mission.pb.h"

namespace korvane {

/// The mail box: one query when it opens, whose mails, and the claims and removals answered since, the session's mail
/// box keeps; the list follows them. The mail pop-up sends through the box's requests, so that each reply is credited
/// to the mail of the request that it answers, and follows its mail in the session's box. One claim and one removal
/// wait at a time.
class MailLayer : public PopupLayer {
public:
    explicit MailLayer(MailArgs args);

protected:
    void onEnter() override;

private:
    using Rows = RecordView<Mail>;

    void onRewardsQueryResp(const LogicMsg_pb::RewardQueryList& mails);
    /// The kept mails in the order of the box, once this visit's query has been answered.
    std::vector<Mail> rows() const;
    void fillRow(Widget& row, const Mail& mail) const;

    void onRow(const Mail& mail);
    void onBtnReceiveAll(Ref<Widget> button);
    void onRewardGetResp(const std::int64_t& id);
    void creditAll();
    void onRewardLogRemoveResp(const std::int64_t& id);
    /// Rows grow one by one whenever the list is built.
    void growRows();
    /// Slides the removed mail's row out and the claimed rows below it up, then takes the mail out of the box.
    void slideOut(std::int64_t id);
    /// The removed row has gone: the list shows the box as it is.
    void endSlide();

    Ref<Rows> list_mail;
    /// The layout's colour of a waiting mail's title.
    Color title_color;
    /// Whether this visit's query has been answered.
    bool answered = false;
    Request<LogicMsg_pb::RewardQueryList> query;
    /// Each keeps the mail that it names, to which its reply is credited and to nothing else.
    Request<void, std::int64_t> claim_request;
    Request<void, std::int64_t> remove_request;
    /// The removed mail whose row is sliding out: the box has let it go, and the list keeps its row until it has gone.
    Record<Mail> leaving;
};

}  // namespace korvane
