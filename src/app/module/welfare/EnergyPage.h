#pragma once

#include "app/face/Request.h"
#include "app/module/welfare/WelfarePage.h"
#include "app/protobuf/Base.pb.h"

namespace korvane {

/// Free energy: a card for each window of the day.
class EnergyPage : public WelfarePage {
public:
    EnergyPage(Ref<WelfareLayer> frame, Ref<Node> panel);

    void open() override;

private:
    void btnFreeEnegry(Ref<Widget> button);
    void shwoEnery();
    void getFreeEnergyResp(const Base_pb::Int32Value& energy);

    Request<Base_pb::Int32Value> energy_claim;
};

}  // namespace korvane
