#pragma once

#include "tests/support/kit/KitTest.h"
#include "tests/support/sandbox/TestSandbox.h"

namespace support {

/// The UI kit with the sandbox's web service within reach, and nobody logged in.
class WebKitTest : public KitTest {
protected:
    explicit WebKitTest(std::vector<std::string> overrides = {}) : KitTest(std::move(overrides)) {
        sandbox.direct(config);
    }

    void frame() override {
        KitTest::frame();
        sandbox.settle();
    }

    TestSandbox sandbox{clock};
};

}  // namespace support
