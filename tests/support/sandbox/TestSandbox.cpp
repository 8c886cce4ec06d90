/*
 * Runs a sandbox inside a test and lets its network traffic come to rest between frames. `settle`
 * does the main work: it polls both ends until their traffic agrees and no background work is
 * left, and on failure tells what was still under way. The other functions point a client here,
 * read a hero from an account's records and pack files for an update.
 */
#include "tests/support/sandbox/TestSandbox.h"

#include <map>

#include <zip.h>

#include "engine/base/BackgroundWork.h"
#include "sandbox/core/Role.h"
#include "tests/support/net/Polling.h"

namespace support {

// `path()` can be used here because `TempFolder` is the first base, so the folder exists before
// the sandbox starts in it.
TestSandbox::TestSandbox(const engine::Clock& clock, sandbox::Language language)
    : Sandbox(
          clock,
          {.data_folder = path(), .settings = korvane::Settings::load(), .language = language, .keep_requests = true}) {
}

void TestSandbox::direct(korvane::Settings& settings) const {
    settings.web_hosts = settings.ios_web_hosts = {webHost()};
}

LogicMsg_pb::MercenaryInfo TestSandbox::firstUnlockedHero(std::string_view account) {
    LogicMsg_pb::MercenaryInfo found;
    edit(account, [&](sandbox::Role& role) {
        // An id of 0 means that none is found yet, so later unlocked heroes do not replace the
        // first.
        for (const auto& hero : role.get(sandbox::kHeroes).list()) {
            if (hero.unlock() == 1 && found.id() == 0) found = hero;
        }
    });
    return found;
}

void TestSandbox::settle() {
    const auto asked_before = requestCount();
    // Stands outside the lambda so that the error report can show the links as the last poll saw
    // them.
    std::vector<engine::Traffic> clients;
    try {
        // Work beside the main thread counts too: what it brings may be a request's answer.
        pollUntil("the traffic with the sandbox to settle", [&] {
            poll();
            clients.clear();
            for (const auto& link : engine::Link::all()) {
                for (const auto& traffic : link->traffic()) clients.push_back(traffic);
            }
            return isSettled(clients) && !engine::BackgroundWork::anyRunning();
        });
    } catch (const std::exception& error) {
        const auto asked = requests();
        std::map<int, int> commands;
        // Counts the requests since the call began by command: three of 7 and one of 9 read " 7x3
        // 9x1".
        for (auto k = asked_before; k < asked.size(); ++k) ++commands[asked[k].cmd];
        std::string told = fmt::format("{}: {} requests meanwhile;", error.what(), asked.size() - asked_before);
        for (const auto& [cmd, count] : commands) told += fmt::format(" {}x{}", cmd, count);
        for (const auto& client : clients) {
            told += fmt::format("; client {}->{} sent {} received {}", client.local_port, client.remote_port,
                                client.sent, client.received);
        }
        engine::fail("{}", told);
    }
}

std::string zipArchive(const std::map<std::string, std::string>& files) {
    const TempFolder folder;
    const auto file = folder.path() / "package.zip";
    auto* archive = zip_open(file.c_str(), ZIP_CREATE, nullptr);
    if (!archive) engine::fail("{}: cannot be made", file.string());
    for (const auto& [name, content] : files) {
        // The archive keeps a pointer to the content and reads it in `zip_close`, so `files` must
        // live until then.
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, content.data(), content.size(), 0), 0);
    }
    if (zip_close(archive) != 0) engine::fail("{}: cannot be written", file.string());
    return engine::readFile(file);
}

}  // namespace support
