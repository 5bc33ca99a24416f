#include "publisher/sdk/core/CoreManager.h"

#include "engine/time/Time.h"
#include "publisher/sdk/core/CoreAndroid.h"
#include "publisher/sdk/extend/Log.h"

#include <nlohmann/json.hpp>

namespace zx {

namespace {

/// Splits at the first `count` '#' separators; fewer separators give fewer parts.
std::vector<std::string> SplitFirst(const std::string& text, std::size_t count) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (parts.size() < count) {
        const std::size_t at = text.find('#', start);
        if (at == std::string::npos) {
            break;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

template <typename Callback>
std::optional<Callback> TakeOldest(std::map<std::string, std::deque<Callback>>& queues,
                                   const std::string& action) {
    const auto found = queues.find(action);
    if (found == queues.end() || found->second.empty()) {
        extend::Log::Debug("CoreManager: no request waits for the answer '" + action + "'");
        return std::nullopt;
    }
    Callback callback = std::move(found->second.front());
    found->second.pop_front();
    return callback;
}

} // namespace

std::unique_ptr<CoreBase> CoreManager::CreatePlatform() {
    return std::make_unique<CoreAndroid>(PublisherRuntime::Current()->Bridge());
}

void CoreManager::init() {
    AddEntryPoint("GetGameConfigCallBack", &CoreManager::GetGameConfigCallBack);
    AddEntryPoint("ReportUserDataCallBack", &CoreManager::ReportUserDataCallBack);
    AddEntryPoint("GetQuestionDataCallBack", &CoreManager::GetQuestionDataCallBack);
}

void CoreManager::Update() {
    timer -= engine::Engine::Current()->GetTime().DeltaTime();
    if (timer <= 0.0f) {
        PublisherRuntime::Current()->Tasks().InitTimer();
        timer = 1.0f;
    }
}

template <typename Callback>
void CoreManager::Enqueue(std::map<std::string, std::deque<Callback>>& queues, const std::string& action,
                          Callback callback) {
    queues[action].push_back(std::move(callback));
}

void CoreManager::InitGameConfig(const std::string& version, GameConfigCallback callback) {
    getGameConfigCallFun = std::move(callback);
    Platform().InitGameConfig(version);
}

void CoreManager::ReportUserData(const std::string& openId, const std::string& json,
                                 ReportUserDataCallback callFun) {
    Enqueue(reportUserDataCallback, "update", std::move(callFun));
    Platform().ReportUserData(openId, json);
}

void CoreManager::GetReportUserData(const std::string& openId, ReportUserDataCallback callFun) {
    Enqueue(reportUserDataCallback, "getinfo", std::move(callFun));
    Platform().GetReportUserData(openId);
}

void CoreManager::openQuestionH5(const std::string& winId, QuestionCallback callFun) {
    Enqueue(dicQuestionFunc, "close", std::move(callFun));
    Platform().openQuestionH5(winId);
}

void CoreManager::getQuestionWinConfig(QuestionCallback callFun) {
    Enqueue(dicQuestionFunc, "queryPopList", std::move(callFun));
    Platform().getQuestionWinConfig();
}

void CoreManager::getVerForNet(QuestionCallback callFun) {
    Enqueue(dicQuestionFunc, "downComplete", std::move(callFun));
    Platform().getVerForNet();
}

std::map<std::string, std::string> CoreManager::GetLaunchOption() {
    const std::string text = Platform().GetLaunchOption();
    // The options may carry user data: only their size goes to the log.
    extend::Log::Debug("GetLaunchOption option: " + std::to_string(text.size()) + " characters");
    std::map<std::string, std::string> options;
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        if (!text.empty()) {
            engine::Log::Warning(std::string(extend::Log::Pre) +
                                 "CoreManager::GetLaunchOption: not a JSON object");
        }
        return options;
    }
    for (const auto& [key, value] : parsed.items()) {
        options[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return options;
}

void CoreManager::GetGameConfigCallBack(const std::string& result) {
    if (getGameConfigCallFun) {
        getGameConfigCallFun(result == "0");
    }
}

void CoreManager::ReportUserDataCallBack(const std::string& info) {
    // User data stays out of the log.
    extend::Log::Debug("CoreManager GameParam ReportUserDataCallBack info = (" + std::to_string(info.size()) +
                       " characters)");
    const std::vector<std::string> parts = SplitFirst(info, 2);
    if (parts.size() < 3) {
        engine::Log::Warning(std::string(extend::Log::Pre) +
                             "CoreManager::ReportUserDataCallBack: an answer needs action#ret#result");
        return;
    }
    if (auto callback = TakeOldest(reportUserDataCallback, parts[0])) {
        (*callback)(parts[1] != "false", parts[2]);
    }
}

void CoreManager::GetQuestionDataCallBack(const std::string& result) {
    extend::Log::Debug("Question = " + result);
    const std::vector<std::string> parts = SplitFirst(result, 1);
    const bool hasInfo = parts.size() > 1;
    const std::string info = hasInfo ? parts[1] : std::string();
    const bool success = parts[0] == "close" ? info != "0" : hasInfo;
    if (auto callback = TakeOldest(dicQuestionFunc, parts[0])) {
        (*callback)(success, info);
    }
}

} // namespace zx
