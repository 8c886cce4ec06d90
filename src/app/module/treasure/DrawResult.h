#pragma once

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/face/PopupLayer.h"
#include "app/helper/links/ShopArgs.h"
#include "app/module/treasure/RevealTimeline.h"
#include "engine/widget/Button.h"
#include "engine/widget/Text.h"

namespace korvane {

/// What a draw gave, over its reveal: the buttons come up once the last icon stands. Again buys another draw of the
/// same size, in the way of the feature that drew; OK closes. Each feature that draws has its own, which says its
/// texts and makes its purchase.
class DrawResult : public PopupLayer {
public:
    const std::vector<DrawnItem>& shown() const { return reveal.items(); }
    /// Every icon of the draw is placed and the buttons are back.
    bool revealed() const { return reveal.done(); }
    /// The guns that this reveal found new, in its order.
    const std::vector<int>& newGuns() const { return reveal.newGuns(); }
    /// The again button: another draw of the same size, once every icon is placed; nothing before.
    void onBtnMoreOnce();

protected:
    struct Layout {
        std::string_view name;
        std::vector<DrawnItem> drawn;
        /// The kinds of gun that the player had when the draw was asked for.
        std::set<int> owned_guns;
        bool rows_of_six = false;
    };

    explicit DrawResult(Layout layout);

    void onEnter() override;
    /// Shows the draw at once; the premium box opens its chest first.
    virtual void begin() { showDraw(); }
    /// The title, the price line and the again button's caption, for the draw on show.
    virtual void showTexts() = 0;
    /// Buys the same draw again; `awaitAgain` says whether it was sent.
    virtual void buyAgain() = 0;
    /// OK, before the pop-up closes.
    virtual void onOk() {}

    /// The texts and the reveal of the draw on show.
    void showDraw();
    /// A new draw, from the reply to again.
    void redraw(std::vector<DrawnItem> drawn);
    /// The buttons go down while the purchase waits, and come back if it was not sent.
    void awaitAgain(bool sent);
    /// The purchase was refused or went unanswered: the buttons come back.
    void onRefused();
    int count() const { return reveal.count(); }
    /// The tutorial's last steps stand on this pop-up's OK.
    static bool guideAtEnd();

    Ref<Node> root;
    Ref<Widget> panel_bg;
    Ref<Text> title;
    Ref<Node> title_frame;
    Ref<Node> money;
    Ref<Text> money_text;
    Ref<Button> bt_more;
    Ref<Button> bt_sure;
    Size display;

private:
    /// The backdrop of the prizes, as large as the rows that it holds.
    void fitPrizes();
    void comeAnimation();
    /// The buttons and the price line, each with its place.
    std::array<std::pair<Ref<Node>, Vec2>, 3> buttonPlaces() const;
    /// The buttons and the price line go 200 points down: at once, or in 0.2 s.
    void backAnimation2();
    void backAnimation();
    void onBtnSure();

    bool rows_of_six;
    Vec2 more_pos;
    Vec2 sure_pos;
    Vec2 money_pos;
    RevealTimeline reveal;
};

}  // namespace korvane
