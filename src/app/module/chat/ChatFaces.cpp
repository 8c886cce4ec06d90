/*
 * Fills a popup grid with the chat faces and passes the number of a tapped face to the callback,
 * without closing itself.
 */
#include "app/module/chat/ChatFaces.h"

#include "app/component/ChatText.h"
#include "app/face/Layouts.h"
#include "engine/action/Actions.h"
#include "engine/widget/Image.h"

namespace korvane {
namespace {

constexpr int kFaceColumns = 7;
constexpr double kPopSeconds = 0.2;
/// The face picker opens above the button that called it.
constexpr double kAboveFinger = 50;

void popIn(Ref<Widget> panel) {
    panel->scale(0).stop().run(act::ease(act::scaleTo(kPopSeconds, 1), easing::backOut));
}

}  // namespace

ChatFaces::ChatFaces(Answer<void(int)> given, Vec2 point)
    : PopupLayer({.opacity = 100, .closable = true}), callback(std::move(given)) {
    name("ChatFaces");
    const auto root = Layouts::loadJson(*this, "ChatBubble.csb");
    panel = root->child<Widget>("img_bg");
    std::vector<int> faces;
    // Face numbers start at 1 and include FACE_NUM, and the same number picks the picture and goes
    // to the callback.
    for (int face = 1; face <= chat::FACE_NUM; ++face) faces.push_back(face);
    const auto grid = Faces::inPlaceOf(
        root->child<ScrollView>("img_bg/scrollview"), root->child<Widget>("img_bg/face"),
        [](Widget& cell, const int& face, int) { cell.child<Image>("picture")->texture(chat::facePicture(face)); });
    grid->columns(kFaceColumns);
    grid->onTap([this](const int& face, int) { callback(face); });
    grid->records(std::move(faces));
    // The panel grows from the point, and stays on the screen.
    const auto size = panel->size();
    // With its anchor at the middle of its bottom edge, a panel 600 wide touched at x 100 is
    // centred at 300, so its left edge meets the screen's. std::clamp needs its lower bound no
    // greater than its upper one, so the panel must fit the screen.
    panel->anchor(0.5, 0).pos(std::clamp(point.x, size.width / 2, screenSize().width - size.width / 2),
                              std::clamp(point.y + kAboveFinger, 0.0, screenSize().height - size.height));
    popIn(panel);
}

}  // namespace korvane
