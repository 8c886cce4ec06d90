#pragma once

#include <concepts>
#include <string>

#include <google/protobuf/text_format.h>

#include "engine/base/Error.h"

namespace support {

/// Protobuf's text form, which turns into whichever message is wanted.
struct FromText {
    template <std::derived_from<google::protobuf::Message> Message>
    operator Message() const {
        Message message;
        if (!google::protobuf::TextFormat::ParseFromString(text, &message)) engine::fail("cannot parse {}", text);
        return message;
    }

    std::string text;
};

inline FromText msg(std::string text) {
    return {std::move(text)};
}

}  // namespace support
