#pragma once

#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/protobuf/Base.pb.h"

namespace korvane {

/// What all the guns owned give every hero together, as the server totals it.
class GunUnlockAdd : public PopupLayer {
public:
    GunUnlockAdd();

protected:
    void onEnter() override;

private:
    void onActivationResp(const Base_pb::AttributeAddList& totals);

    Ref<Panel> root;
    Request<Base_pb::AttributeAddList> query;
};

}  // namespace korvane
