#pragma once

#include "native/DataCallbacks.h"
#include "native/NativePart.h"

namespace korvane {

/// Copies the baked resources to the user's data folder when it is shown, and then restarts the client.
class StandInReleaser final : public ResourceReleaser {
public:
    explicit StandInReleaser(DataCallbacks& client) : client(client) {}

    bool isNeedRelease() const override;

private:
    void onEnter() override;

    DataCallbacks& client;
};

}  // namespace korvane
