#pragma once

#include "engine/json/JsonMembers.h"
#include "publisher/sdk/ad/Error.h"

#include <optional>
#include <string>
#include <string_view>

namespace zx {

/// The outcome of an ad, as the platform sends it: a JSON object whose keys are these fields.
struct ADParam {
    std::string palatformName;
    std::string msg;
    std::string adName;
    std::string adType;
    std::string adSourceType;
    int adResult = 1;
    int code = 0;
    int ecpm = 0;
    int isPlayAgain = 1;
    int rewardStatus = 0;
    std::string tradeId;
    std::string sid;
    std::string openType;
    int status = 0;
    std::optional<Error> error;

    /// A record read from the platform's text; a blank text gives a fresh record, and a text that
    /// is not a JSON object gives nullopt (logged with the place).
    static std::optional<ADParam> FromText(std::string_view text, std::string_view place);

    /// 0 success, 1 failure, -1 for anything else.
    int GetResult() const { return adResult == 0 || adResult == 1 ? adResult : -1; }
    const std::string& GetPositionName() const { return adName; }
    int GetEcpm() const { return ecpm; }
    const std::string& GetSid() const { return sid; }
    const std::string& GetAgentName() const { return palatformName; }
    const std::string& GetOpenType() const { return openType; }
    const std::string& GetTradeId() const { return tradeId; }
    bool GetIsPlayAgain() const { return isPlayAgain == 0; }
    int GetRewardStatus() const { return rewardStatus >= 1 && rewardStatus <= 4 ? rewardStatus : 0; }
    std::string ToString() const;

    static void Describe(engine::JsonMembers<ADParam>& m) {
        m.Field("palatformName", &ADParam::palatformName)
            .Field("msg", &ADParam::msg)
            .Field("adName", &ADParam::adName)
            .Field("adType", &ADParam::adType)
            .Field("adSourceType", &ADParam::adSourceType)
            .Field("adResult", &ADParam::adResult)
            .Field("code", &ADParam::code)
            .Field("ecpm", &ADParam::ecpm)
            .Field("isPlayAgain", &ADParam::isPlayAgain)
            .Field("rewardStatus", &ADParam::rewardStatus)
            .Field("tradeId", &ADParam::tradeId)
            .Field("sid", &ADParam::sid)
            .Field("openType", &ADParam::openType)
            .Field("status", &ADParam::status)
            .Field("error", &ADParam::error);
    }
};

/// Ad outcomes as the adapter reads them.
enum class ADResult { NotReady = -1, Success = 0, Failed = 1 };
enum class ADRewardStatus { NoReward = 0, Plaque = 1, Stage1 = 2, Stage2 = 3, Stage3 = 4 };
enum class CoolSplash { Show = 0, Error = 1, Close = 2, Loading = 3, OpenSuccess = 4, OpenFail = 5 };

} // namespace zx
