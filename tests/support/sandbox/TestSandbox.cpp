#include "tests/support/sandbox/TestSandbox.h"

#include <zip.h>

#include "tests/support/net/Polling.h"

namespace support {

TestSandbox::TestSandbox(const engine::Clock& clock, sandbox::Language language)
    : Sandbox(
          clock,
          {.data_folder = path(), .settings = korvane::Settings::load(), .language = language, .keep_requests = true}) {
}

void TestSandbox::direct(korvane::Settings& settings) const {
    settings.web_hosts = settings.ios_web_hosts = {webHost()};
}

void TestSandbox::settle() {
    pollUntil("the traffic with the sandbox to settle", [this] {
        poll();
        std::vector<engine::Traffic> clients;
        for (const auto& link : engine::Link::all()) {
            for (const auto& traffic : link->traffic()) clients.push_back(traffic);
        }
        return isSettled(clients);
    });
}

std::string zipArchive(const std::map<std::string, std::string>& files) {
    const TempFolder folder;
    const auto file = folder.path() / "package.zip";
    auto* archive = zip_open(file.c_str(), ZIP_CREATE, nullptr);
    if (!archive) engine::fail("{}: cannot be made", file.string());
    for (const auto& [name, content] : files) {
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, content.data(), content.size(), 0), 0);
    }
    if (zip_close(archive) != 0) engine::fail("{}: cannot be written", file.string());
    return engine::readFile(file);
}

}  // namespace support
