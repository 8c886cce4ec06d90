#pragma once

#include <string>
#include <vector>

#include "app/component/PageArrow.h"
#include "app/component/RecordPages.h"
#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/helper/links/NoticeArgs.h"

namespace LogicMsg_pb {
class NoticeInfo;
class NoticeInfoList;
}  // namespace LogicMsg_pb

namespace korvane {

struct NoticeLink;

/// The server's announcements, one to a page. It stays hidden until they have come, and goes if there are none.
class NoticeLayer : public PopupLayer {
public:
    using Pages = RecordPages<LogicMsg_pb::NoticeInfo>;

    explicit NoticeLayer(NoticeArgs args);

protected:
    void onEnter() override;

private:
    void addArrows();
    void onNoticeListResp(const LogicMsg_pb::NoticeInfoList& notices);
    void showList(const LogicMsg_pb::NoticeInfoList& notices);
    void fillPage(Widget& page, const LogicMsg_pb::NoticeInfo& notice);
    Ref<Node> makeLinkLine(const NoticeLink& link, double room);
    void onLink(const std::string& address);
    void flagPage() const;
    void onPageTurn(int page);
    void onBtnArrow(bool is_left);

    bool is_auto_pop;
    Ref<Node> main_node;
    Ref<Pages> pageview;
    Ref<ListView> list_dots;
    Ref<Node> img_dot;
    Ref<PageArrow> page_arrow;
    Request<LogicMsg_pb::NoticeInfoList> notice_list;
};

}  // namespace korvane
