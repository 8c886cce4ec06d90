#pragma once

#include "app/protobuf/Base.pb.h"
#include "app/system/PopupLayer.h"
#include "app/system/Request.h"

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
