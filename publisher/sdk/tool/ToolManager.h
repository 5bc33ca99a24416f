#pragma once

#include "publisher/sdk/BehaviourSingleton.h"
#include "publisher/sdk/tool/ToolBase.h"

#include <functional>
#include <map>
#include <string>

namespace zx {

/// The publisher's tool service: device tools through the platform side, and the string helpers of
/// signed requests.
class ToolManager final : public BehaviourSingleton<ToolManager, ToolBase> {
public:
    static constexpr const char* kTypeName = "ToolManager";
    static std::unique_ptr<ToolBase> CreatePlatform();

    using Dictionary = std::map<std::string, std::string>;

    void ShockPhone() { Platform().ShockPhone(); }
    void ShockPhoneTime(std::int64_t millseconds) { Platform().ShockPhoneTime(millseconds); }
    void ApplicationExit() { Platform().ApplicationExit(); }
    void SetKeyEnable() { Platform().SetKeyEnable(); }
    void ShowToast(const std::string& str) { Platform().ShowToast(str); }
    std::string HexUnicodeToStr(const std::string& json) { return Platform().HexUnicodeToStr(json); }

    /// POSTs the parameters; onSuccess gets a non-empty 200 body, onError the error or body
    /// otherwise. Parameters and answers stay out of the log.
    void HttpRequest(const std::string& url, const std::string& requestParams,
                     std::function<void(const std::string&)> onSuccess,
                     std::function<void(const std::string&)> onError);
    /// The body's content type for a request URL.
    static std::string ContentTypeFor(const std::string& url);

    /// MD5 of the UTF-8 bytes as 32 upper-case hexadecimal digits.
    static std::string Md5(const std::string& str);
    /// MD5 of "k1=v1&k2=v2&...key=appKey" over the entries with a value, in key order. The key
    /// comes from the caller's settings; none is built in.
    static std::string GenSign(const std::string& appKey, const Dictionary& dic);
    /// The same with the runtime's signing key; "" (logged) while no key is set.
    static std::string GenSign(const Dictionary& dic);
    /// A flat JSON object of texts, keys and values escaped.
    static std::string DictionaryToJson(const Dictionary& dict);
    static std::string Base64Encode(const std::string& plainText);
    /// True when the text is a JSON object.
    static bool IsJson(const std::string& jsonString);
    /// "key|value\" per entry; StringToDic reads it back, skipping pieces that are not a pair.
    static std::string DicToString(const Dictionary& dic);
    static Dictionary StringToDic(const std::string& str);
    /// Letters and digits drawn from the engine's random stream; "" below length 1.
    static std::string GetRandomString(int length);
};

} // namespace zx
