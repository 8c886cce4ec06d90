#pragma once

#include <string>
#include <vector>

#include "app/component/PageArrow.h"
#include "app/helper/links/NoticeArgs.h"
#include "app/system/PopupLayer.h"
#include "app/system/Request.h"
#include "engine/widget/PageView.h"

namespace LogicMsg_pb {
class NoticeInfo;
class NoticeInfoList;
}  // namespace LogicMsg_pb

namespace korvane {

struct NoticeLink;

/// The server's announcements, one to a page. It stays hidden until they have come, and goes if there are none.
class NoticeLayer : public PopupLayer {
public:
    explicit NoticeLayer(NoticeArgs args);

protected:
    void onEnter() override;

private:
    void addArrows();
    void onNoticeListResp(const LogicMsg_pb::NoticeInfoList& notices);
    void showList(const LogicMsg_pb::NoticeInfoList& notices);
    void fillPage(Node& page, const LogicMsg_pb::NoticeInfo& notice);
    Ref<Node> makeLinkLine(const NoticeLink& link, double room);
    void flagPage() const;
    void onPageTurn(int page);
    void onBtnArrow(bool is_left);
    void onLink(Ref<Widget> line);

    bool is_auto_pop;
    Ref<Node> main_node;
    Ref<PageView> pageview;
    Ref<ListView> list_dots;
    Ref<Node> img_dot;
    Ref<PageArrow> page_arrow;
    /// The addresses of all pages. A link line's tag is its place here, from 1.
    std::vector<std::string> links;
    Request<LogicMsg_pb::NoticeInfoList> notice_list;
};

}  // namespace korvane
