#include "sandbox/core/Records.h"

namespace sandbox {

bool Records::changed() const {
    return std::any_of(copies.begin(), copies.end(),
                       [&](const auto& copy) { return copy.second->SerializeAsString() != savedBytes(copy.first); });
}

Saved Records::snapshot() const {
    Saved result = saved ? *saved : Saved();
    for (const auto& [name, copy] : copies) result[name] = copy->SerializeAsString();
    return result;
}

Message& Records::open(std::string_view name, const Message& prototype) {
    auto found = copies.find(name);
    if (found == copies.end()) {
        std::unique_ptr<Message> copy(prototype.New());
        helper::msg::parse(*copy, savedBytes(name));
        found = copies.emplace(name, std::move(copy)).first;
    }
    if (found->second->GetDescriptor() != prototype.GetDescriptor()) fail("two records are named {}", name);
    return *found->second;
}

std::string_view Records::savedBytes(std::string_view name) const {
    if (!saved) return {};
    const auto found = saved->find(name);
    return found == saved->end() ? std::string_view() : found->second;
}

}  // namespace sandbox
