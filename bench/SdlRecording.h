#pragma once

#include <functional>
#include <vector>

namespace bench {

/// The calls that some drawing makes to SDL's renderer. They can be replayed while their textures live, which is
/// until the canvas draws its next frame.
class SdlRecording {
public:
    explicit SdlRecording(const std::function<void()>& drawing);

    void replay() const;
    std::size_t size() const { return calls.size(); }

private:
    std::vector<std::function<void()>> calls;
};

}  // namespace bench
