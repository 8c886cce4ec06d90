#pragma once

#include <cstdint>
#include <string>

#include "sandbox/core/Role.h"

namespace sandbox {

/// A line with a link, from the speaker to a channel: the world, or the speaker's guild, which it must have.
void postInChat(Role& speaker, ChatChannels channel, const std::string& text, ChatLinkTypes link, std::int64_t value);

}  // namespace sandbox
