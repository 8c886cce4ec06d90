#pragma once

#include <functional>
#include <string>

#include "app/component/EditBox.h"
#include "app/net/Reply.h"
#include "app/system/PopupLayer.h"

namespace korvane {

/// Asks a new player for a name. It closes only when the server has accepted one.
class IntitleLayer : public PopupLayer {
public:
    explicit IntitleLayer(std::function<void(const std::string&)> ok_callback);

protected:
    void onEnter() override;
    void onExit() override;

private:
    void onBtnDice();
    void onBtnOk();
    void onSetNameResp(const Reply& reply);
    void finish(const std::string& name);

    std::function<void(const std::string&)> ok_callback;
    Ref<EditBox> input_name;
};

}  // namespace korvane
