// The notice board, which all roles share.

#include "sandbox/features/notice/Notices.h"

#include "sandbox/Feature.h"

namespace sandbox {
namespace {

// Read through role.world and not through the role, which is what makes the board common to all.
const Record<NoticeInfoList> kNotices{"notices"};

struct Notice {
    Words title;
    Words content;
};

// The notices go onto the board in this order. The marks for colour and links inside the texts are
// sent as they stand.
const Notice kWelcome[] = {
    {{"欢迎来到前线", "Welcome to the Front"},
     {"指挥官，基地已经准备就绪！\n\n推进<y>战役<=>可以提升战队等级，开启新的建筑。\n"
      "不知道下一步做什么？<g>小助手<=>会告诉您如何变强，以及每种资源从哪里来。",
      "Commander, your base is ready!\n\nPush on with the <y>campaign<=> to raise your squad's level and open new "
      "buildings.\nNot sure what to do next? The <g>advisor<=> knows how to grow stronger, and where every resource "
      "comes from."}},
    {{"关于本服务器", "About This Server"},
     {"这是运行在您电脑上的<y>沙盒服务器<=>，进度保存在本机，充值不会产生任何费用。\n\n"
      "使用账号<g>veteran<=>登录，即可体验全部玩法。",
      "This is a <y>sandbox<=> on your own computer. Your progress is kept here, and topping up costs nothing.\n\n"
      "Log in as <g>veteran<=> to find everything open."}},
    {{"鸣谢", "With Thanks"},
     {"游戏图标由 Lorc、Delapouite 等作者绘制，依 CC BY 3.0 许可使用。\n"
      "<a href=\"https://game-icons.net\">浏览图标</a>"
      "<a href=\"https://creativecommons.org/licenses/by/3.0/\">阅读许可协议</a>",
      "The game's icons were drawn by Lorc, Delapouite and others, and are used under CC BY 3.0.\n"
      "<a href=\"https://game-icons.net\">Browse the icons</a>"
      "<a href=\"https://creativecommons.org/licenses/by/3.0/\">Read the licence</a>"}},
};

}  // namespace

void postWelcomeNotices(Rules& rules) {
    rules.on_login.push_back([](Role& role) {
        auto& board = role.world.get(kNotices);
        // The board outlasts a login, so without clearing it each login would add the same notices
        // again. It also drops whatever else was on the board, for every role.
        board.Clear();
        for (const auto& [title, content] : kWelcome) {
            auto& notice = *board.add_list();
            notice.set_title(role.world.say(title));
            notice.set_content(role.world.say(content));
        }
    });
}

// Kept apart from postWelcomeNotices, so that the board can be served without being refilled at
// each login. The reply is the board as it stands at that moment.
void addNotices(Rules& rules) {
    rules.on(NOTICE_INFO_LIST, [](Role& role) { return role.world.get(kNotices); });
}

}  // namespace sandbox
