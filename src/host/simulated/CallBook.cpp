/*
 * Writes down each call that take receives, then runs the behaviour scripted for it. The scripting
 * methods all store through on, so the last script for a name wins. Callbacks are not run inside
 * the call: answerText and answerTable find the latest call of a method and give its callback to
 * later, which leaves it to the scheduler.
 */
#include "host/simulated/CallBook.h"

#include <algorithm>

#include "engine/base/Runtime.h"

namespace korvane {

using namespace engine;

void CallBook::on(std::string method, Behaviour behaviour) {
    behaviours[std::move(method)] = std::move(behaviour);
}

void CallBook::onCall(std::string method, std::function<void(const HostCall&)> effect) {
    on(std::move(method), [effect = std::move(effect)](const HostCall& call) {
        if (effect) effect(call);
        return HostValue();
    });
}

void CallBook::returns(std::string method, HostValue result) {
    on(std::move(method), [result = std::move(result)](const HostCall&) { return result; });
}

// An absent result means failure, whereas an empty HostValue would count as success.
void CallBook::fails(std::string method) {
    on(std::move(method), [](const HostCall&) { return std::nullopt; });
}

void CallBook::hides(std::string method, std::size_t place) {
    hidden[std::move(method)].push_back(place);
}

namespace {

// A call of login on "agent" matches both "login" and "agent.login".
bool named(const HostCall& call, std::string_view method) {
    return call.method == method || call.receiver + "." + call.method == method;
}

}  // namespace

std::vector<HostCall> CallBook::calls(std::string_view method) const {
    auto found = made;
    if (!method.empty()) std::erase_if(found, [&](const HostCall& call) { return !named(call, method); });
    return found;
}

void CallBook::answerText(std::string_view method, std::string text, int place) {
    // The callback is copied into the answer, which therefore survives further calls that make the
    // book's list grow.
    later(std::bind_front(checkedAt(lastCall(method).text_callbacks, place), std::move(text)));
}

void CallBook::answerTable(std::string_view method, HostTable table) {
    const auto& callback = lastCall(method).table_callback;
    if (!callback) fail("{} was called without a callback", method);
    later(std::bind_front(callback, std::move(table)));
}

HostResult CallBook::take(HostCall call) {
    // This reference points into the list, so it must not be used once the behaviour runs: that
    // may take further calls and move the entries.
    auto& kept = made.emplace_back(call);
    if (const auto secret = hidden.find(call.method); secret != hidden.end()) {
        for (const auto place : secret->second) {
            if (place < kept.arguments.size()) kept.arguments[place] = std::string("(hidden)");
        }
    }
    auto entry = behaviours.find(call.receiver + "." + call.method);
    if (entry == behaviours.end()) entry = behaviours.find(call.method);
    if (entry == behaviours.end()) return HostValue();
    // A copy, since a behaviour may replace itself.
    return Behaviour(entry->second)(call);
}

void CallBook::later(std::function<void()> answer) {
    runtime().scheduler.after(this, answer_delay, std::move(answer));
}

const HostCall& CallBook::lastCall(std::string_view method) const {
    // Searches from the end, so a second fbInit takes over the answers from the first.
    const auto last =
        std::find_if(made.rbegin(), made.rend(), [&](const HostCall& call) { return named(call, method); });
    if (last == made.rend()) fail("the host's {} has not been called", method);
    return *last;
}

}  // namespace korvane
