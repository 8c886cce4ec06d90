#pragma once

#include "app/component/EditBox.h"
#include "app/face/PopupLayer.h"

namespace korvane {

class WebReply;

/// The feedback form, which is posted to the web service. It keeps its texts until they have arrived.
class BugLayer : public PopupLayer {
public:
    BugLayer();

private:
    void onBtnSubmit();
    void onAnswer(const WebReply& reply);

    Ref<EditBox> input_content;
    Ref<EditBox> input_phone;
};

}  // namespace korvane
