#include "sandbox/core/Store.h"

#include "engine/base/Digest.h"
#include "engine/net/Url.h"
#include "sandbox/core/Role.h"
#include "sandbox/core/State.pb.h"

namespace sandbox {
namespace {

constexpr auto kAccountFolder = "accounts";
constexpr auto kExtension = ".save";
constexpr auto kSharedFile = "world.save";
// A file begins with the digest of the rest, because a message that is cut short may still decode.
constexpr std::size_t kDigestSize = 32;

std::shared_ptr<const Saved> write(const Path& file, Saved records) {
    SavedRecords content;
    content.mutable_records()->insert(records.begin(), records.end());
    const auto bytes = content.SerializeAsString();
    writeFileAtomically(file, md5Hex(bytes) + bytes, FileAccess::OwnerOnly);
    return std::make_shared<const Saved>(std::move(records));
}

/// Null when the file was damaged.
std::shared_ptr<const Saved> read(const Path& file) {
    const auto text = readFile(file);
    const auto bytes = text.substr(std::min(kDigestSize, text.size()));
    SavedRecords content;
    if (text.starts_with(md5Hex(bytes)) && content.ParseFromString(bytes)) {
        return std::make_shared<const Saved>(content.records().begin(), content.records().end());
    }
    log::warning("sandbox: {} is damaged and was set aside as {}", file.string(), setAside(file).string());
    return nullptr;
}

}  // namespace

Store::Store(Path data_folder) : folder(std::move(data_folder)) {
    std::filesystem::create_directories(folder / kAccountFolder);
    if (std::filesystem::exists(folder / kSharedFile)) world = read(folder / kSharedFile);

    const std::vector<Path> files(std::filesystem::directory_iterator(folder / kAccountFolder), {});
    for (const auto& file : files) {
        const auto saved = file.extension() == kExtension ? read(file) : nullptr;
        if (!saved) continue;
        const auto account = Records(saved).before(kPlayer).account();
        // A copy that somebody keeps under another name must not take the account's place.
        if (file == accountFile(account)) roles[account] = saved;
    }
}

void Store::saveAccount(const std::string& account, Saved records) {
    roles.insert_or_assign(account, write(accountFile(account), std::move(records)));
}

void Store::saveShared(Saved records) {
    world = write(folder / kSharedFile, std::move(records));
}

Path Store::accountFile(std::string_view account) const {
    return folder / kAccountFolder / (percentEncode(account) + kExtension);
}

}  // namespace sandbox
