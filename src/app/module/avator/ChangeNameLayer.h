#pragma once

#include <string>

#include "app/component/EditBox.h"
#include "app/net/Reply.h"
#include "app/system/PopupLayer.h"

namespace korvane {

/// Buys the player a new name. The rules for names, and the charge, are the server's.
class ChangeNameLayer : public PopupLayer {
public:
    ChangeNameLayer();

protected:
    void onEnter() override;
    void onExit() override;

private:
    void showPrice(Ref<Node> root);
    void onBtnOk();
    void onChangeNameResp(const Reply& reply);

    Ref<EditBox> input_name;
    std::string confirmation;
};

}  // namespace korvane
