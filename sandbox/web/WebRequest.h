#pragma once

#include <map>
#include <string>

namespace sandbox {

struct WebRequest {
    /// Empty when the field is missing.
    std::string field(const std::string& name) const {
        const auto found = fields.find(name);
        return found == fields.end() ? std::string() : found->second;
    }

    /// With its port, as the client wrote it.
    std::string host;
    /// Without "/api/v1/", where it began with that.
    std::string path;
    bool is_post = false;
    /// It arrived where the sandbox listens on loopback, so it comes from this machine.
    bool on_loopback = false;
    /// Of the query string and the form, decoded.
    std::map<std::string, std::string> fields;
};

struct WebAnswer {
    int status = 200;
    std::string body;
    std::string content_type = "application/json";
};

/// A resource update that the web service offers to every client with a lower number.
struct UpdatePackage {
    /// From 1.
    int number = 1;
    /// The bytes of a zip archive.
    std::string archive;
    /// Serves other bytes than those whose digest was announced.
    bool corrupt = false;
};

}  // namespace sandbox
