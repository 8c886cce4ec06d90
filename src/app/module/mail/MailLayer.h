#pragma once

#include <cstdint>
#include <optional>

#include "app/component/RecordView.h"
#include "app/helper/links/MailArgs.h"
#include "app/module/mail/MailOrder.h"
#include "app/protobuf/logic/Mission.pb.h"
#include "app/system/PopupLayer.h"
#include "app/system/Request.h"

namespace korvane {

class MailContent;

/// The mail box: one query when it opens, then only its own claims and removals change what it shows. It sends the
/// requests of the mail pop-up too, so that each reply is credited to the mail of the request that it answers, and
/// tells the pop-up when that is its mail.
class MailLayer : public PopupLayer {
public:
    explicit MailLayer(MailArgs args);

    /// Claims one mail, or with `kEveryMail` all that wait; `button` stays grey until the answer. Nothing happens while
    /// a claim is on its way.
    void claim(std::int64_t id, Ref<Widget> button = {});
    /// Removes a claimed mail. Nothing happens while a removal is on its way.
    void remove(std::int64_t id, Ref<Widget> button = {});

    static constexpr std::int64_t kEveryMail = -1;

protected:
    void onEnter() override;

private:
    using Rows = RecordView<Mail>;

    void onRewardsQueryResp(const LogicMsg_pb::RewardQueryList& mails);
    /// Shows the kept mails in the order of the box, where the list stands.
    void showRows();
    void fillRow(Widget& row, const Mail& mail) const;
    Mail* findMail(std::int64_t id);

    void onRow(const Mail& mail);
    void onBtnReceiveAll(Ref<Widget> button);
    void onRewardGetResp(const std::int64_t& id);
    void creditAll();
    void onRewardLogRemoveResp(const std::int64_t& id);

    Ref<Rows> list_mail;
    /// The layout's colour of a waiting mail's title.
    Color title_color;
    /// Absent until the query is answered.
    std::optional<LogicMsg_pb::RewardQueryList> resp;
    Request<LogicMsg_pb::RewardQueryList> query;
    /// Each keeps the mail that it names, to which its reply is credited and to nothing else.
    Request<void, std::int64_t> claim_request;
    Request<void, std::int64_t> remove_request;
    /// The mail pop-up that is open, if any.
    Ref<MailContent> content;
};

}  // namespace korvane
