/*
 * Turns bytes into hexadecimal digests, checksums and Base64 text with OpenSSL and zlib. The
 * functions share no state: each works from its arguments and, where it needs one, fills a buffer
 * of its own. Text that does not decode gives an empty optional and no exception.
 */
#include "engine/base/Digest.h"

#include <array>
#include <fstream>
#include <memory>
#include <span>

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <zlib.h>

#include "engine/base/Error.h"

namespace engine {
namespace {

// Never null: zlib takes a null buffer as a request for its initial value.
const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data());
}

unsigned char* bufferOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

}  // namespace

std::string md5Hex(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(bytesOf(bytes), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        fail("the crypto library offers no MD5");
    }
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string md5HexOfFile(const std::filesystem::path& file) {
    constexpr std::size_t kPiece = 64 * 1024;
    std::ifstream stream(file, std::ios::binary);
    if (!stream) fail("{}: cannot be read", file.string());
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!context || !EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr)) fail("the crypto library offers no MD5");
    std::array<char, kPiece> piece;
    // A last piece that comes up short sets the fail bit, so the count keeps the loop going for
    // it: 70,000 bytes are taken as 65,536 and then 4,464.
    while (stream.read(piece.data(), piece.size()) || stream.gcount() > 0) {
        EVP_DigestUpdate(context.get(), piece.data(), static_cast<std::size_t>(stream.gcount()));
    }
    if (stream.bad()) fail("{}: cannot be read", file.string());
    std::array<unsigned char, 16> digest{};
    EVP_DigestFinal_ex(context.get(), digest.data(), nullptr);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string hmacHex(std::string_view key, std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), bytesOf(key), static_cast<int>(key.size()), bytesOf(bytes), bytes.size(), digest.data(),
              &length)) {
        fail("the crypto library offers no HMAC-SHA256");
    }
    // The buffer has room for the longest digest, so only the `length` bytes that were filled are
    // printed, 32 for SHA-256.
    return fmt::format("{:02x}", fmt::join(std::span(digest.data(), length), ""));
}

// The result for one piece, passed as the seed for the next, gives the checksum of both together;
// a fresh checksum starts from 1.
std::uint32_t adler32(std::uint32_t seed, std::string_view bytes) {
    return static_cast<std::uint32_t>(::adler32_z(seed, bytesOf(bytes), bytes.size()));
}

std::string base64Encode(std::string_view bytes) {
    // Each started group of three bytes takes four characters, and the encoder adds a closing
    // zero: 4 bytes need (4 + 2) / 3 * 4 + 1 = 9, of which the resize keeps 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(bufferOf(text), bytesOf(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> base64Decode(std::string_view text) {
    const auto padding = text.size() - (text.find_last_not_of('=') + 1);
    std::string bytes(text.size(), '\0');
    const int length = EVP_DecodeBlock(bufferOf(bytes), bytesOf(text), static_cast<int>(text.size()));
    // The decoder counts padding as zero bytes: `TQ==` gives a length of 3, less 2 for the
    // padding, so 1 byte remains. Its -1 for a failure is below any padding and ends here too.
    if (padding > 2 || length < static_cast<int>(padding)) return std::nullopt;
    bytes.resize(length - padding);
    return bytes;
}

}  // namespace engine
