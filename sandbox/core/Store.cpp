#include "sandbox/core/Store.h"

#include "engine/base/Digest.h"
#include "engine/net/Url.h"
#include "sandbox/core/Role.h"
#include "sandbox/core/State.pb.h"

namespace sandbox {
namespace {

namespace fs = std::filesystem;

constexpr auto kAccountFolder = "accounts";
constexpr auto kExtension = ".save";
constexpr auto kSharedFile = "world.save";
constexpr auto kJournalFile = "changes.journal";
// A file begins with the digest of the rest, because a message that is cut short may still decode.
constexpr std::size_t kDigestSize = 32;

std::string withDigest(const std::string& bytes) {
    return md5Hex(bytes) + bytes;
}

/// The rest of the file when its digest is right, else null.
std::optional<std::string> checkedContent(const Path& file) {
    const auto text = readFile(file);
    auto bytes = text.substr(std::min(kDigestSize, text.size()));
    if (!text.starts_with(md5Hex(bytes))) return std::nullopt;
    return bytes;
}

std::string encode(const Saved& records) {
    SavedRecords content;
    content.mutable_records()->insert(records.begin(), records.end());
    return withDigest(content.SerializeAsString());
}

void write(const Path& file, std::string_view content) {
    writeFileAtomically(file, content, FileAccess::OwnerOnly, Durability::Synced);
}

void setAsideAs(const Path& file, std::string_view flaw) {
    log::warning("sandbox: {} {} and was set aside as {}", file.string(), flaw, setAside(file).string());
}

/// Null when the file was damaged; then it is set aside. So is a file whose records do not all decode, since the
/// request that read the first of them would fail, and every one after it.
std::shared_ptr<const Saved> read(const Path& file) {
    SavedRecords content;
    if (const auto bytes = checkedContent(file); !bytes || !content.ParseFromString(*bytes)) {
        setAsideAs(file, "is damaged");
        return nullptr;
    }
    auto saved = std::make_shared<const Saved>(content.records().begin(), content.records().end());
    if (const auto* name = undecodableRecord(*saved)) {
        setAsideAs(file, fmt::format("is damaged: its record {} does not decode", *name));
        return nullptr;
    }
    return saved;
}

bool isFile(const Path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

}  // namespace

Store::Store(Path data_folder) : folder(std::move(data_folder)) {
    const auto account_folder = folder / kAccountFolder;
    fs::create_directories(account_folder);
    const auto saves = [&] {
        std::vector<Path> files{folder / kSharedFile};
        for (const auto& entry : fs::directory_iterator(account_folder)) {
            if (entry.path().extension() == kExtension) files.push_back(entry.path());
        }
        return files;
    };
    // What stands where a save belongs and is no file, such as a folder, would stop every write of it.
    for (const auto& file : saves()) {
        if (fs::exists(fs::symlink_status(file)) && !isFile(file)) setAsideAs(file, "is not a file");
    }
    replayJournal();

    const auto shared_file = folder / kSharedFile;
    if (isFile(shared_file)) world = read(shared_file);
    for (const auto& file : saves()) {
        if (file == shared_file || !isFile(file)) continue;
        const auto saved = read(file);
        if (!saved) continue;
        const auto account = Records(saved).before(kPlayer).account();
        // A copy that somebody keeps under another name must not take the account's place.
        if (file == accountFile(account)) roles[account] = saved;
    }
}

void Store::save(Change change) {
    settle();
    struct Write {
        std::string account;  // empty for the shared file
        Path file;
        std::string content;
        /// What the file held, to be put back when the change cannot be finished; null for no file.
        std::shared_ptr<const Saved> before;
    };
    std::vector<Write> writes;
    for (const auto& [account, records] : change.accounts) {
        const auto old = roles.find(account);
        writes.push_back({account, accountFile(account), encode(records), old == roles.end() ? nullptr : old->second});
    }
    if (change.shared) writes.push_back({"", folder / kSharedFile, encode(*change.shared), world});
    if (writes.empty()) return;

    const auto keep = [&] {
        for (auto& [account, records] : change.accounts) {
            roles.insert_or_assign(account, std::make_shared<const Saved>(std::move(records)));
        }
        if (change.shared) world = std::make_shared<const Saved>(std::move(*change.shared));
    };
    if (writes.size() == 1) {
        write(writes[0].file, writes[0].content);
        return keep();
    }

    Journal journal;
    for (const auto& each : writes) {
        if (each.account.empty()) {
            journal.set_shared(each.content);
        } else {
            (*journal.mutable_accounts())[each.account] = each.content;
        }
    }
    write(journalFile(), withDigest(journal.SerializeAsString()));
    std::size_t written = 0;
    try {
        for (; written < writes.size(); ++written) write(writes[written].file, writes[written].content);
    } catch (...) {
        // The files that were written take their old content back, so that a refused request leaves no trace. When
        // even that fails, the journal stays, and the change is finished by the next save or start.
        try {
            for (std::size_t i = 0; i < written; ++i) {
                if (writes[i].before) {
                    write(writes[i].file, encode(*writes[i].before));
                } else {
                    fs::remove(writes[i].file);
                    syncFolder(writes[i].file.parent_path());
                }
            }
            removeJournal();
        } catch (...) {
            for (auto& each : writes) unwritten.emplace_back(std::move(each.file), std::move(each.content));
            keep();
        }
        throw;
    }
    removeJournal();
    keep();
}

void Store::replayJournal() {
    const auto journal_file = journalFile();
    if (!fs::exists(fs::symlink_status(journal_file))) return;
    if (!isFile(journal_file)) return setAsideAs(journal_file, "is not a file");
    Journal journal;
    if (const auto bytes = checkedContent(journal_file); !bytes || !journal.ParseFromString(*bytes)) {
        // The journal is renamed into place whole, so this is damage on the disk: the files keep what they hold.
        setAsideAs(journal_file, "is damaged");
        return;
    }
    log::info("sandbox: finishing the change that {} holds", journal_file.string());
    for (const auto& [account, content] : journal.accounts()) unwritten.emplace_back(accountFile(account), content);
    if (journal.has_shared()) unwritten.emplace_back(folder / kSharedFile, journal.shared());
    settle();
}

void Store::settle() {
    if (unwritten.empty()) return;
    while (!unwritten.empty()) {
        write(unwritten.back().first, unwritten.back().second);
        unwritten.pop_back();
    }
    removeJournal();
}

void Store::removeJournal() {
    fs::remove(journalFile());
    syncFolder(folder);
}

Path Store::accountFile(std::string_view account) const {
    return folder / kAccountFolder / (percentEncode(account) + kExtension);
}

Path Store::journalFile() const {
    return folder / kJournalFile;
}

}  // namespace sandbox
