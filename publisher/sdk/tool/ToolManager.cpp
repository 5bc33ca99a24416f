/*
 * Creates the device tools and implements the helpers around publisher requests: an HTTP POST with
 * callbacks, signing, and conversions between maps and text. HttpRequest hands its request to the
 * engine's WebClient, and the outcome reaches a lambda that owns both callbacks. The GenSign
 * overload without a key takes it from the runtime and calls the other, which builds the text and
 * hashes it with Md5.
 */
#include "publisher/sdk/tool/ToolManager.h"

#include "engine/json/JsonText.h"
#include "engine/random/Random.h"
#include "engine/web/WebClient.h"
#include "engine/web/WebRequest.h"
#include "publisher/sdk/extend/Log.h"
#include "publisher/sdk/tool/ToolAndroid.h"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>

namespace zx {

// Needs a current PublisherRuntime, whose bridge the new object keeps by reference.
std::unique_ptr<ToolBase> ToolManager::CreatePlatform() {
    return std::make_unique<ToolAndroid>(PublisherRuntime::Current()->Bridge());
}

std::string ToolManager::ContentTypeFor(const std::string& url) {
    // The search covers the whole URL, so a match in the query counts too.
    return url.find("postLittleGameData") != std::string::npos ? "application/octet-stream"
                                                               : "application/x-www-form-urlencoded";
}

void ToolManager::HttpRequest(const std::string& url, const std::string& requestParams,
                              std::function<void(const std::string&)> onSuccess,
                              std::function<void(const std::string&)> onError) {
    // The query and the parameters may carry tokens and user data: only the address and sizes go out,
    // and the web layer's error texts name the host and path alone.
    const std::string address = engine::LoggableAddress(url);
    extend::Log::Debug("HttpRequest", "HttpRequest url = " + address + "     requestParams = (" +
                                          std::to_string(requestParams.size()) + " characters)");
    engine::WebRequest request = engine::WebRequest::Post(url, requestParams);
    request.headers.push_back({"Content-Type", ContentTypeFor(url)});
    engine::Engine::Current()->System<engine::WebClient>().Send(
        std::move(request), [onSuccess = std::move(onSuccess),
                             onError = std::move(onError)](const engine::WebResponse& response) {
            // An HttpStatus error still has a server answer, so it goes on to the status check
            // below; other errors end here with the error text.
            if (response.error != engine::WebError::None && response.error != engine::WebError::HttpStatus) {
                extend::Log::Debug("HttpRequest",
                                   "HttpRequest NetworkError response: " + response.errorMessage);
                if (onError) {
                    onError(response.errorMessage);
                }
                return;
            }
            extend::Log::Debug("HttpRequest",
                               "HttpRequest responseCode:" + std::to_string(response.statusCode) +
                                   "   response: (" + std::to_string(response.body.size()) + " characters)");
            // An empty 200 counts as a failure, and onError then gets an empty string. A 404 gives
            // onError the response body, not an error message.
            const bool success = response.statusCode == 200 && !response.body.empty();
            const std::function<void(const std::string&)>& answer = success ? onSuccess : onError;
            if (answer) {
                answer(response.body);
            }
        });
}

std::string ToolManager::Md5(const std::string& str) {
    // The buffer fits any EVP digest; size receives the length really written, 16 for MD5.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(str.data(), str.size(), digest, &size, EVP_md5(), nullptr) != 1) {
        // A library built without MD5 (a FIPS-only build) signs nothing rather than wrongly.
        engine::Log::Error(std::string(extend::Log::Pre) + "ToolManager::Md5: the MD5 digest is unavailable");
        return {};
    }
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (unsigned int i = 0; i < size; ++i) {
        // High four bits first, with leading zeros kept: 0x0A becomes "0A".
        text += kDigits[digest[i] >> 4];
        text += kDigits[digest[i] & 0x0f];
    }
    return text;
}

std::string ToolManager::GenSign(const std::string& appKey, const Dictionary& dic) {
    std::string text;
    // The map iterates in key order, so the signature does not depend on the order of insertion.
    for (const auto& [key, value] : dic) {
        // Entries without a value are left out. With a=1, b empty, c=3 and key K, the hashed text
        // is a=1&c=3&key=K.
        if (!value.empty()) {
            text += key + "=" + value + "&";
        }
    }
    return Md5(text + "key=" + appKey);
}

std::string ToolManager::GenSign(const Dictionary& dic) {
    const PublisherRuntime* runtime = PublisherRuntime::Find();
    // The null test comes first, so Settings is not read without a runtime.
    if (runtime == nullptr || runtime->Settings().signingKey.empty()) {
        engine::Log::Error(std::string(extend::Log::Pre) + "ToolManager::GenSign: no signing key is set");
        return {};
    }
    return GenSign(runtime->Settings().signingKey, dic);
}

std::string ToolManager::DictionaryToJson(const Dictionary& dict) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : dict) {
        object[key] = value;
    }
    // Invalid UTF-8 is replaced rather than thrown on, so any bytes in the map can be dumped.
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string ToolManager::Base64Encode(const std::string& plainText) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t i = 0;
    // Written as i + 2 because size() - 2 would wrap round for texts under two bytes.
    for (; i + 2 < plainText.size(); i += 3) {
        // The casts stop a negative char from sign-extending over the neighbouring bytes.
        const std::uint32_t triple = (static_cast<std::uint8_t>(plainText[i]) << 16) |
                                     (static_cast<std::uint8_t>(plainText[i + 1]) << 8) |
                                     static_cast<std::uint8_t>(plainText[i + 2]);
        // Takes four six-bit groups, highest first: "Man" is 0x4D616E, giving 19, 22, 5 and 46, so
        // "TWFu".
        for (int shift = 18; shift >= 0; shift -= 6) {
            out += kAlphabet[(triple >> shift) & 0x3f];
        }
    }
    // The loop leaves 0, 1 or 2 bytes; with 0 no padding is added.
    const std::size_t rest = plainText.size() - i;
    if (rest > 0) {
        std::uint32_t triple = static_cast<std::uint8_t>(plainText[i]) << 16;
        if (rest == 2) {
            triple |= static_cast<std::uint8_t>(plainText[i + 1]) << 8;
        }
        out += kAlphabet[(triple >> 18) & 0x3f];
        out += kAlphabet[(triple >> 12) & 0x3f];
        // Padding fills the last group to four characters: "M" gives "TQ==" and "Ma" gives "TWE=".
        out += rest == 2 ? kAlphabet[(triple >> 6) & 0x3f] : '=';
        out += '=';
    }
    return out;
}

bool ToolManager::IsJson(const std::string& jsonString) {
    const nlohmann::json parsed = engine::ParseJsonOrDiscarded(jsonString);
    // Valid JSON of another kind, such as [1] or 5, also returns false.
    return !parsed.is_discarded() && parsed.is_object();
}

std::string ToolManager::DicToString(const Dictionary& dic) {
    std::string text;
    for (const auto& [key, value] : dic) {
        text += key + "|" + value + "\\";
    }
    return text;
}

ToolManager::Dictionary ToolManager::StringToDic(const std::string& str) {
    Dictionary dic;
    std::size_t start = 0;
    // The <= admits an empty last piece after a closing \, which has no bar and is skipped. Once
    // end is size(), start becomes size() + 1 and the loop stops.
    while (start <= str.size()) {
        std::size_t end = str.find('\\', start);
        if (end == std::string::npos) {
            end = str.size();
        }
        const std::string piece = str.substr(start, end - start);
        const std::size_t bar = piece.find('|');
        // A piece needs exactly one bar: a|1\b\c|2|3 yields just a=1. An empty key or value is
        // accepted.
        if (bar != std::string::npos && piece.find('|', bar + 1) == std::string::npos) {
            // A repeated key keeps its first value.
            dic.emplace(piece.substr(0, bar), piece.substr(bar + 1));
        }
        start = end + 1;
    }
    return dic;
}

std::string ToolManager::GetRandomString(int length) {
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string text;
    for (int i = 0; i < length; ++i) {
        // 62 is the number of characters in kAlphabet, 26 + 26 + 10, so the two must change
        // together.
        text += kAlphabet[engine::Random::Range(0, 62)];
    }
    return text;
}

} // namespace zx
