#include "app/module/tools/OuterNet.h"

#include "app/helper/ui/PopHelper.h"

namespace korvane::outer {
namespace {

class FakeReader : public OuterReader {
public:
    FakeReader(int code, std::vector<std::string> texts, std::string error)
        : code(code), texts(texts.begin(), texts.end()), error(std::move(error)) {}

    int result() const override { return code; }
    std::string readText() override {
        if (texts.empty()) fail("the answer holds no more texts");
        auto text = std::move(texts.front());
        texts.pop_front();
        return text;
    }
    std::string errorMessage() const override { return error; }

private:
    int code;
    std::deque<std::string> texts;
    std::string error;
};

OuterNetManager* installed = nullptr;

}  // namespace

OuterNetManager& net_new(FakeOuterNet& stand_in) {
    return installed ? *installed : stand_in;
}

// Only the pointer is kept, so the stack must outlive its use. A reference that `net_new` gave out
// earlier does not change.
void install(OuterNetManager* stack) {
    installed = stack;
}

void FakeOuterNet::addListen(int action, Owner owner, Listener listener) {
    listeners[action].push_back({std::move(owner), std::move(listener)});
}

void FakeOuterNet::toast(const Ref<Node>& over, const std::string& text) {
    toasts.push_back(text);
    if (over) helper::pop::message(text);
}

bool FakeOuterNet::answer(int action, int result, std::vector<std::string> texts, std::string error) {
    const auto callback = callbacks.find(action);
    if (callback == callbacks.end()) return false;
    FakeReader reader(result, std::move(texts), std::move(error));
    const auto record = callback->second(reader);
    auto& heard = listeners[action];
    // Listeners whose owner has gone leave here, even when the callback made no record.
    std::erase_if(heard, [](const Listening& one) { return !one.owner.alive(); });
    // No record means that nobody hears of the answer, yet the action had a callback, so the
    // result is still true.
    if (!record) return true;
    // A listener may add another: the ones of now hear this record.
    const auto now = heard;
    for (const auto& one : now) {
        if (one.owner.serving()) one.listener(*record);
    }
    return true;
}

}  // namespace korvane::outer
