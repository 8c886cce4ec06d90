#pragma once

#include <functional>

#include "app/component/RecordView.h"
#include "app/face/PopupLayer.h"
#include "app/global/Record.h"

namespace korvane {

/// The faces that a chat line can show: a tap adds one to the send box and leaves the picker open.
class ChatFaces : public PopupLayer {
public:
    using Faces = RecordView<int>;

    ChatFaces(Answer<void(int face)> callback, Vec2 point);

    /// Shows it again, growing from the point.
    void effectShow(Vec2 point);

protected:
    void onPopClose() override { hide(); }

private:
    Answer<void(int)> callback;
    Ref<Widget> panel;
};

}  // namespace korvane
