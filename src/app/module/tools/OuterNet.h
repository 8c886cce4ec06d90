#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Ui.h"

/// A second network stack for trying a service beside the game channel. The stack itself is another program's; the
/// client sees it through this small interface, and `FakeOuterNet` stands behind it here.
namespace korvane::outer {

/// What a callback makes of an answer.
struct ActionRecord {
    std::string result;
};

/// The request that goes out next: named values.
class OuterWriter {
public:
    virtual ~OuterWriter() = default;
    virtual void put(std::string_view name, int value) = 0;
};

/// An answer to one action, read in order.
class OuterReader {
public:
    virtual ~OuterReader() = default;
    /// 0 for a good answer.
    virtual int result() const = 0;
    /// The next text; throws when the answer holds no more.
    virtual std::string readText() = 0;
    virtual std::string errorMessage() const = 0;
};

class OuterNetManager {
public:
    using Callback = std::function<std::optional<ActionRecord>(OuterReader&)>;
    using Listener = std::function<void(const ActionRecord&)>;

    virtual ~OuterNetManager() = default;
    virtual OuterWriter& writer() = 0;
    /// The one callback that reads the answers to `action`.
    virtual void setCallback(int action, Callback callback) = 0;
    /// Hears the records that the callback of `action` makes, while `owner` lives.
    virtual void addListen(int action, Owner owner, Listener listener) = 0;
    /// Shows a short text over a node.
    virtual void toast(const Ref<Node>& over, const std::string& text) = 0;
};

class FakeOuterNet;

/// The stack in use: the installed one, or else `stand_in`, which its caller owns, so that what was left on it
/// ends with the caller.
OuterNetManager& net_new(FakeOuterNet& stand_in);
/// Installs a stack, or with null leaves each caller its stand-in.
void install(OuterNetManager* stack);

/// Keeps what is written and shown, and answers an action with what a test gives it.
class FakeOuterNet : public OuterNetManager, public OuterWriter {
public:
    OuterWriter& writer() override { return *this; }
    void put(std::string_view name, int value) override { written[std::string(name)] = value; }
    void setCallback(int action, Callback callback) override { callbacks[action] = std::move(callback); }
    void addListen(int action, Owner owner, Listener listener) override;
    void toast(const Ref<Node>& over, const std::string& text) override;

    /// Runs the callback of `action` on an answer, and gives its record to the listeners that still live. False when
    /// the action has no callback.
    bool answer(int action, int result, std::vector<std::string> texts, std::string error = {});

    std::map<std::string, int, std::less<>> written;
    std::vector<std::string> toasts;

private:
    struct Listening {
        Owner owner;
        Listener listener;
    };
    std::map<int, Callback> callbacks;
    std::map<int, std::vector<Listening>> listeners;
};

}  // namespace korvane::outer
