/*
 * Shows the queue place and redraws it whenever the place announces a change. The layer keeps a
 * reference to a QueuePlace it doesn't own, so the place must outlive it.
 */
#include "app/module/login/LoginQueue.h"

#include "app/Ui.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/helper/ui/ActionHelper.h"

namespace korvane {

LoginQueue::LoginQueue(QueuePlace& place, Answer<void()> on_cancel) : place(place), on_cancel(std::move(on_cancel)) {
    name("_login_queue_layer");
    const auto root = Layouts::loadJson(*this, "LoginQueue.csb");
    label_msg = root->child<Text>("label_msg");
    root->child<Button>("btn_cancel")->onTouch(ClickServices::commClickHandler(this, &LoginQueue::onBtnCancel));
    follow(place.changed, this, &LoginQueue::showPlace);
    // The signal covers later changes only, so the number already known is drawn here.
    showPlace();
    helper::action::scalePop(root);
}

void LoginQueue::showPlace() {
    label_msg->setRich(LANG("LOGIN_QUEUE", {{"num", place.number()}}));
}

void LoginQueue::onBtnCancel() {
    removeFromParent();
    on_cancel();
}

}  // namespace korvane
