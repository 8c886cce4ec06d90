#pragma once

#include "app/helper/ui/PopHelper.h"
#include "app/module/alert/DialogBox.h"

namespace korvane {

/// A confirmation with a do-not-ask-again box. The flag follows the tick at once, whichever button is pressed.
class EquipOnce : public DialogBox {
public:
    EquipOnce(const std::string& title, const std::string& title2, OnceKey key, Answer<void()> on_ok,
              Answer<void()> on_cancel);

protected:
    void onEnter() override { checkBox(false); }

private:
    bool& flag() const;
    void onAuto() { checkBox(!flag()); }
    void checkBox(bool check);

    OnceKey key;
};

}  // namespace korvane
