/*
 * Turns a seed into trouble for a sandbox, in one of two ways. Spoilt replies come from a wrapper
 * around the rules' handlers, which shares the `Mangler` with this object and works while
 * `replies_left` is above zero. The other misdeeds go through the sandbox's own controls, as
 * planned faults or dropped connections. A strike only sets things up; the damage to replies and
 * requests happens as later traffic is handled.
 */
#include "sandbox/Hostility.h"

#include <google/protobuf/unknown_field_set.h>

#include "engine/base/Random.h"
#include "sandbox/Sandbox.h"
#include "sandbox/core/Rules.h"

namespace sandbox {

using google::protobuf::UnknownField;
using google::protobuf::UnknownFieldSet;

/// Spoils replies field by field on the wire, so it needs to know no message.
struct Hostility::Mangler {
    static constexpr int kOverlong = 40;
    static constexpr std::int64_t kUnknownId = 987'654;
    static constexpr std::int64_t kNumbers[] = {0, 0, -1, kUnknownId, kUnknownId, INT32_MAX, INT32_MIN, INT64_MAX};

    std::string mangle(const std::string& body) {
        // Parsed without a schema, nested messages, strings and bytes look alike, so a failed
        // parse is what marks a text.
        UnknownFieldSet fields;
        // Texts end here, as a rule.
        if (!fields.ParseFromString(body)) return body;
        UnknownFieldSet spoilt;
        for (int index = 0; index < fields.field_count(); ++index) {
            auto& field = *fields.mutable_field(index);
            int copies = 1;
            if (field.type() == UnknownField::TYPE_VARINT && random.chance(rate)) {
                field.set_varint(random.pick(kNumbers));
            } else if (field.type() == UnknownField::TYPE_LENGTH_DELIMITED) {
                // The content is spoilt first, then the field as a whole may vanish or multiply.
                // At a rate of 0.4, 20% of these fields are hit: 14% are left out and 6% are
                // written 40 times.
                field.set_length_delimited(mangle(field.length_delimited()));
                if (random.chance(rate / 2)) copies = random.chance(0.7) ? 0 : kOverlong;
            }
            for (; copies > 0; --copies) spoilt.AddField(field);
        }
        std::string bytes;
        spoilt.SerializeToString(&bytes);
        // Nested repeats multiply, 40 times 40 being 1600 already, so a result over the limit is
        // given up for the unspoilt body. The check holds at each level of the recursion.
        return bytes.size() > kLongestBody ? body : bytes;
    }

    Random random{0};
    /// The share of the fields that are spoilt.
    double rate = 0;
    // Zero leaves the wrapped handlers honest, which is also the state before the first strike.
    int replies_left = 0;
};

Hostility::Hostility(Sandbox& sandbox) : sandbox(sandbox), mangler(std::make_shared<Mangler>()) {
    sandbox.rules().wrap([this](Rules::Handler handler) {
        // The handler holds its own share of the mangler, because it stays in the rules even when
        // the `Hostility` is gone. Strikes therefore assign to `*mangler`; a new pointer would not
        // reach the handlers.
        return [honest = std::move(handler), mangler = mangler](Role& role, const std::string& request) {
            auto reply = honest(role, request);
            // A missing or empty reply has nothing to spoil and does not use up the count.
            if (reply && !reply->empty() && mangler->replies_left > 0) {
                --mangler->replies_left;
                reply = mangler->mangle(*reply);
            }
            return reply;
        };
    });
}

// Of 1000 strikes, about 500 spoil replies, 50 drop the connections, 45 disturb the web service
// and 405 the game server.
void Hostility::strike(std::uint64_t seed) {
    Random random(seed);
    const int times = random.between(1, 4);
    if (random.chance(0.5)) {
        constexpr int kLoginReplies = 60;
        *mangler = {random, random.real(0.02, 0.5), random.between(1, kLoginReplies)};
    } else if (random.chance(0.1)) {
        sandbox.dropConnections();
    } else if (random.chance(0.1)) {
        const WebFault faults[] = {WebFault::down(), WebFault::rubbish(), {.lose_answer = true}, {.delay = 3}};
        auto fault = random.pick(faults);
        // This also replaces the `kAlways` of the ready-made faults, so that an outage ends after
        // one to four requests.
        fault.times = times;
        sandbox.disturbWeb(kAnyPath, fault);
    } else {
        // Both random delays are drawn whichever fault is picked, so another random entry here
        // would change what a given seed does.
        const Fault faults[] = {{.refuse = ERROR_LOGIC},
                                {.refuse = ERROR_ITEM_NOT_ENOUGH, .detail = Mangler::kUnknownId},
                                {.silent = true},
                                {.delay = random.real(0.1, 2)},
                                {.delay = random.real(2, 10)},
                                {.drop_after = random.between(0, 30)},
                                {.split = 7},
                                {.reply_first = true},
                                {.garble = Garble::Header},
                                {.garble = Garble::Body}};
        auto fault = random.pick(faults);
        fault.times = times;
        sandbox.disturb(kAnyCommand, fault);
    }
}

void Hostility::calm() {
    mangler->replies_left = 0;
    sandbox.calm();
}

}  // namespace sandbox
