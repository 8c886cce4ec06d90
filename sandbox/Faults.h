#pragma once

#include <cstddef>
#include <limits>
#include <map>
#include <optional>
#include <string>

namespace sandbox {

inline constexpr int kAlways = std::numeric_limits<int>::max();
inline constexpr int kAnyCommand = 0;
inline constexpr auto kAnyPath = "";

enum class Garble { Nothing, Header, Body };

/// What goes wrong with the next requests of one command. The answer is the pushes and the reply together.
struct Fault {
    /// Replies with this error, and changes nothing.
    int refuse = 0;
    /// Goes with the error: for `ERROR_ITEM_NOT_ENOUGH`, the item.
    int detail = 0;
    /// Neither acts nor answers.
    bool silent = false;
    /// The seconds for which the request lies unread; others overtake it.
    double delay = 0;
    /// Acts, sends only so many bytes of the answer, and closes the connection.
    std::optional<std::size_t> drop_after;
    /// Sends the answer in pieces of this size, one to a poll.
    std::size_t split = 0;
    /// Acts, and spoils this part of the reply.
    Garble garble = Garble::Nothing;
    /// Acts, and sends the reply ahead of the pushes that it caused.
    bool reply_first = false;
    /// Acts and replies, and sends none of the pushes that it caused: the reply is all that the client learns.
    bool unpushed = false;
    int times = 1;
};

/// What goes wrong with the next requests for one path of the web service.
struct WebFault {
    static WebFault down() { return {.status = 503, .body = "Service Unavailable", .times = kAlways}; }
    static WebFault rubbish() { return {.body = "<html>Welcome to the hotel's network", .times = kAlways}; }
    static WebFault silence() { return {.silent = true, .times = kAlways}; }

    int status = 200;
    /// Answers with this in place of acting.
    std::optional<std::string> body;
    /// Neither acts nor answers.
    bool silent = false;
    /// Acts, but the answer is lost on its way.
    bool lose_answer = false;
    double delay = 0;
    int times = 1;
};

/// The faults that wait for their requests.
template <class Key, class AnyFault>
class FaultPlan {
public:
    void set(Key key, AnyFault fault) { faults[std::move(key)] = std::move(fault); }
    void clear() { faults.clear(); }

    /// The fault for this request, or a harmless one. The empty key matches every request.
    AnyFault take(const Key& key) {
        for (const auto& candidate : {key, Key()}) {
            const auto found = faults.find(candidate);
            if (found != faults.end() && found->second.times > 0) {
                --found->second.times;
                return found->second;
            }
        }
        return {};
    }

private:
    std::map<Key, AnyFault> faults;
};

}  // namespace sandbox
