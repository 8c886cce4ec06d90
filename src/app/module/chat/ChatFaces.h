#pragma once

#include <functional>

#include "app/component/RecordView.h"
#include "app/face/PopupLayer.h"
#include "app/global/Record.h"

namespace korvane {

/// The faces that a chat line can show: a tap adds one to the send box and leaves the picker open, and a tap on the
/// mask closes it. Each opening makes one afresh at the touch, since it keeps nothing between uses.
class ChatFaces : public PopupLayer {
public:
    using Faces = RecordView<int>;

    /// Grows from the point.
    ChatFaces(Answer<void(int face)> callback, Vec2 point);

private:
    Answer<void(int)> callback;
    Ref<Widget> panel;
};

}  // namespace korvane
