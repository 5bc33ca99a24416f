/*
 * Sends requests to the platform object and leads the answers, which come back later as text, to
 * the callbacks that wait for them. Requests matched by action put their callback at the back of
 * that action's deque, and the entry point for the answer takes the front one; the others keep a
 * single std::function slot. The callback is stored before the platform is called, so an answer
 * that arrives during the call already finds it. Answers are '#'-separated text or JSON, read by
 * the helpers at the top. Malformed ones are dropped with a warning or become an empty record.
 */
#include "publisher/sdk/core/CoreManager.h"

#include "engine/json/JsonRecord.h"
#include "engine/json/JsonText.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "publisher/sdk/core/CoreAndroid.h"
#include "publisher/sdk/extend/Log.h"
#include "publisher/sdk/extend/Text.h"
#include "publisher/sdk/extend/XML.h"

#include <charconv>
#include <utility>

#include <nlohmann/json.hpp>

namespace zx {

namespace {

/// Splits at the first `count` '#' separators; fewer separators give fewer parts.
std::vector<std::string> SplitFirst(const std::string& text, std::size_t count) {
    // With count 2, "login#true#a#b" gives "login", "true" and "a#b": the last part keeps its own
    // '#', so a payload may contain the separator. Even an empty text gives one empty part, which
    // is why callers can read parts[0] without a check.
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
    // When '#' ends the text, start equals its size; substr accepts that and gives "", so a
    // trailing separator still counts as a part.
    parts.push_back(text.substr(start));
    return parts;
}

// Takes the longest waiting callback of an action out of its queue. Answers are matched by order
// alone: of two "mail" requests, the first gets the first "mail" answer. The callback leaves the
// queue before it runs, so it may send a new request under the same action.
template <typename Callback>
std::optional<Callback> TakeOldest(std::map<std::string, std::deque<Callback>>& queues,
                                   const std::string& action) {
    const auto found = queues.find(action);
    // An action whose callbacks were all taken keeps its empty deque in the map, so finding the
    // key is not enough to call front().
    if (found == queues.end() || found->second.empty()) {
        extend::Log::Debug("CoreManager: no request waits for the answer '" + action + "'");
        return std::nullopt;
    }
    Callback callback = std::move(found->second.front());
    found->second.pop_front();
    return callback;
}

/// A record read from a JSON answer; a blank or unreadable one gives an empty record.
template <typename Record>
Record ReadRecord(const std::string& text, std::string_view place) {
    Record record;
    if (extend::Text::IsBlank(text)) {
        return record;
    }
    const nlohmann::json parsed = engine::ParseJsonOrDiscarded(text);
    // Arrays, numbers and plain strings are valid JSON but have no named fields, so they are
    // refused like unreadable text. The caller gets a default Record and cannot tell from it what
    // went wrong; the warning names the place.
    if (parsed.is_discarded() || !parsed.is_object()) {
        engine::Log::Warning(std::string(place) + ": the answer is not a JSON object");
        return record;
    }
    engine::JsonRecord::Read(parsed, record, place);
    return record;
}

// Accepts a whole decimal int: "-3" gives -3, while "", " 3", "+3", "3x" and numbers out of range
// are refused. For "3x" value already holds 3 when the result is false, so check the result before
// using it.
bool ParseInt(const std::string& text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use and still reports success, so the end
    // has to be compared as well.
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

std::unique_ptr<CoreBase> CoreManager::CreatePlatform() {
    // A PublisherRuntime must be current at this point, since its bridge goes into the CoreAndroid
    // constructor.
    return std::make_unique<CoreAndroid>(PublisherRuntime::Current()->Bridge());
}

void CoreManager::init() {
    // The text and the member are separate: the platform side calls by the text, so renaming a
    // method in C++ must leave its text as it is.
    AddEntryPoint("GetGameConfigCallBack", &CoreManager::GetGameConfigCallBack);
    AddEntryPoint("ReportUserDataCallBack", &CoreManager::ReportUserDataCallBack);
    AddEntryPoint("GetQuestionDataCallBack", &CoreManager::GetQuestionDataCallBack);
    AddEntryPoint("GetSurveyDataCallBack", &CoreManager::GetSurveyDataCallBack);
    AddEntryPoint("ApkUpdateCallBack", &CoreManager::ApkUpdateCallBack);
    AddEntryPoint("AuthCertifyCallBack", &CoreManager::AuthCertifyCallBack);
    AddEntryPoint("RequestPermissionsCallBack", &CoreManager::RequestPermissionsCallBack);
    AddEntryPoint("QuestionnaireCallBack", &CoreManager::QuestionnaireCallBack);
    AddEntryPoint("AccountLevelCallBack", &CoreManager::AccountLevelCallBack);
    AddEntryPoint("DataCallBack", &CoreManager::DataCallBack);
    AddEntryPoint("GetSceneNameCallBack", &CoreManager::GetSceneNameCallBack);
}

void CoreManager::Update() {
    // The countdown starts at 1.0, so with frames of 0.25 seconds it runs out on the fourth one.
    timer -= engine::Engine::Current()->GetTime().DeltaTime();
    if (timer <= 0.0f) {
        PublisherRuntime::Current()->Tasks().InitTimer();
        // Set back to 1.0 and not increased by it, so time past zero is not carried over: one
        // frame of 3 seconds leads to one call, not three.
        timer = 1.0f;
    }
}

template <typename Callback>
void CoreManager::Enqueue(std::map<std::string, std::deque<Callback>>& queues, const std::string& action,
                          Callback callback) {
    // The first request of an action creates its deque here. Adding at the back and taking from
    // the front in TakeOldest gives first in, first out.
    queues[action].push_back(std::move(callback));
}

CoreBase& CoreManager::Queue(const std::string& action, ReportUserDataCallback callFun) {
    // Storing comes first: the caller gets the platform object, and with it the means to send the
    // request, after the callback is in place.
    Enqueue(reportUserDataCallback, action, std::move(callFun));
    return Platform();
}

void CoreManager::gameSystemLogin(const std::string& openId, const std::string& wxName,
                                  const std::string& wxHead, AccountType accountType, int lv, int level,
                                  int gold, const ItemMap& itemList, ReportUserDataCallback callFun) {
    // The platform interface takes the account type as int, so renumbering AccountType changes
    // what the platform receives.
    Queue("login", std::move(callFun))
        .gameSystemLogin("", "", "", lv, level, gold, static_cast<int>(accountType), itemList, openId, wxName,
                         wxHead);
}

void CoreManager::gameSystemLogin(const std::string& openId, const std::string& wxName,
                                  const std::string& wxHead, AccountType accountType, int lv, int level,
                                  int gold, const std::string& itemList, bool force,
                                  ReportUserDataCallback callFun) {
    Queue("login", std::move(callFun))
        .gameSystemLogin("", "", "", lv, level, gold, static_cast<int>(accountType), itemList, openId, wxName,
                         wxHead, force);
}

void CoreManager::gameSystemQuery(const std::string& loginId, const ItemMap& itemList,
                                  ReportUserDataCallback callFun) {
    // A query waits in the same "login" queue as a login. If a login is sent and then a query, the
    // first "login" answer goes to the login's callback and the second to the query's. The account
    // type goes out as 0.
    Queue("login", std::move(callFun)).gameSystemQuery(loginId, "", "", "", 0, 0, 0, 0, itemList, "", "", "");
}

void CoreManager::gameSystemQuery(const std::string& loginId, AccountType accountType,
                                  const std::string& itemList, ReportUserDataCallback callFun) {
    // Here the caller's account type is sent, as the last of the four numbers.
    Queue("login", std::move(callFun))
        .gameSystemQuery(loginId, "", "", "", 0, 0, 0, static_cast<int>(accountType), itemList, "", "", "");
}

void CoreManager::gameSystemReport(const std::string& loginId, int lv, int level, int gold,
                                   const ItemMap& itemList, const std::string& goldLog,
                                   const std::string& toolLog, ReportUserDataCallback callFun) {
    Queue("report", std::move(callFun))
        .gameSystemReport(loginId, lv, level, gold, itemList, goldLog, toolLog);
}

void CoreManager::gameSystemReport(const std::string& loginId, int lv, int level, int gold,
                                   const std::string& itemList, const std::string& goldLog,
                                   const std::string& toolLog, ReportUserDataCallback callFun) {
    Queue("report", std::move(callFun))
        .gameSystemReport(loginId, lv, level, gold, itemList, goldLog, toolLog);
}

void CoreManager::gameSystemReport(const std::string& loginId, int lv, int level, int gold,
                                   const std::string& itemList, ReportUserDataCallback callFun) {
    // itemList is a std::string, which selects the overload with the items as text; both logs go
    // out empty.
    gameSystemReport(loginId, lv, level, gold, itemList, "", "", std::move(callFun));
}

void CoreManager::gameSystemExchangeData(const std::string& newLoginId, int oldLv, int oldLevel, int oldGold,
                                         const std::string& oldItemList, const std::string& newOpenId,
                                         const std::string& newWxName, const std::string& newWxHead,
                                         ReportUserDataCallback callFun) {
    Queue("exchange", std::move(callFun))
        .gameSystemExchangeData(newLoginId, oldLv, oldLevel, oldGold, oldItemList, newOpenId, newWxName,
                                newWxHead);
}

void CoreManager::gameSystemBind(const std::string& loginId, const std::string& accountId,
                                 const std::string& verifyCode, const std::string& accountHead,
                                 const std::string& accountName, AccountType accountType,
                                 ReportUserDataCallback callFun) {
    Queue("bind", std::move(callFun))
        .gameSystemBind(loginId, accountId, verifyCode, accountHead, accountName,
                        static_cast<int>(accountType));
}

void CoreManager::GetServerTime(std::function<void(const std::string&)> callback) {
    // One slot, not a queue: a second request before the answer replaces the first callback.
    // DataCallBack empties the slot.
    dataCallFun = std::move(callback);
    Platform().GetServerTime();
}

void CoreManager::InitGameConfig(const std::string& version, GameConfigCallback callback) {
    // The answer does not clear this slot, so each later GetGameConfigCallBack runs the callback
    // again until another InitGameConfig replaces it.
    getGameConfigCallFun = std::move(callback);
    Platform().InitGameConfig(version);
}

void CoreManager::ReportUserData(const std::string& openId, const std::string& json,
                                 ReportUserDataCallback callFun) {
    // The same two steps as Queue, written out. The action has to equal the first field of the
    // answer exactly, including case, or the callback stays in its queue.
    Enqueue(reportUserDataCallback, "update", std::move(callFun));
    Platform().ReportUserData(openId, json);
}

void CoreManager::GetReportUserData(const std::string& openId, ReportUserDataCallback callFun) {
    Enqueue(reportUserDataCallback, "getinfo", std::move(callFun));
    Platform().GetReportUserData(openId);
}

void CoreManager::GetMailConfig(const std::string& userId, ReportUserDataCallback callFun) {
    Enqueue(reportUserDataCallback, "mail", std::move(callFun));
    Platform().GetMailConfig(userId);
}

void CoreManager::GetBlackConfig(const std::string& userId, ReportUserDataCallback callFun) {
    Enqueue(reportUserDataCallback, "black", std::move(callFun));
    Platform().GetBlackConfig(userId);
}

void CoreManager::GetLoginNoticeConfig(ReportUserDataCallback callFun) {
    Enqueue(reportUserDataCallback, "loginNotice", std::move(callFun));
    Platform().GetLoginNoticeConfig();
}

void CoreManager::GetGameNoticeConfig(ReportUserDataCallback callFun) {
    Enqueue(reportUserDataCallback, "gameNotice", std::move(callFun));
    Platform().GetGameNoticeConfig();
}

void CoreManager::openQuestionH5(const std::string& winId, QuestionCallback callFun) {
    // The three questionnaire requests share dicQuestionFunc and differ by action. AnswerQuestions
    // judges success for "close" by another rule than for the other two.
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

void CoreManager::openSurveyH5(const std::string& winId, QuestionCallback callFun) {
    // Same action texts as for questionnaires, but another map, so a survey's "close" answer
    // cannot take a questionnaire's callback.
    Enqueue(dicSurveyFunc, "close", std::move(callFun));
    Platform().openSurveyH5(winId);
}

void CoreManager::getSurveyWinConfig(QuestionCallback callFun) {
    Enqueue(dicSurveyFunc, "queryPopList", std::move(callFun));
    Platform().getSurveyWinConfig();
}

void CoreManager::getSurveyVerForNet(QuestionCallback callFun) {
    Enqueue(dicSurveyFunc, "downComplete", std::move(callFun));
    Platform().getSurveyVerForNet();
}

UpdateInfo CoreManager::GetUpdateInfo() {
    // Reads the platform's text at once and leaves apkUpdateCallback alone; notices that come
    // later go through ApkUpdateCallBack.
    const std::string text = Platform().getUpdateInfo();
    extend::Log::Debug("ApkUpdate coremanager info = " + extend::Log::Sized("update answer", text));
    UpdateInfo info = ReadRecord<UpdateInfo>(text, "CoreManager::GetUpdateInfo");
    extend::Log::Debug("ApkUpdate UpdateInfo info = " + extend::Log::Sized("update record", info.ToString()));
    return info;
}

void CoreManager::AuthCertify(const std::string& name, const std::string& cardId,
                              std::function<void(int, const std::string&, int)> callback) {
    authCertifyCallBack = std::move(callback);
    Platform().AuthCertify(name, cardId);
}

void CoreManager::RequestPermission(const std::vector<std::string>& permissions,
                                    std::function<void(bool, const Permission&)> callback) {
    requestPermissionCallBack = std::move(callback);
    std::string joined;
    for (const std::string& permission : permissions) {
        // The separator goes in once joined holds text: {"A", "B"} gives "A", then "A#B". An empty
        // list is still sent, as "".
        joined += (joined.empty() ? "" : "#") + permission;
    }
    extend::Log::Debug("CoreManager RequestPermission per = " + joined);
    Platform().RequestPermission(joined);
}

void CoreManager::OpenQuestionnaire(const std::string& url, std::function<void(bool)> callback) {
    // This slot serves OpenQuestionnaire; the survey requests above wait in dicSurveyFunc instead.
    _surveyCallback = std::move(callback);
    Platform().OpenQuestionnaire(url);
}

void CoreManager::GetAccountLevel(std::function<void(bool, const std::string&)> callback) {
    accountLevelCallBack = std::move(callback);
    Platform().GetAccountLevel();
}

std::string CoreManager::getGameConfigXmlByKey(const std::string& key) {
    const std::string text = Platform().getAssetsFileData("GameConfig.xml");
    if (text.empty()) {
        return {};
    }
    const std::unique_ptr<extend::XML::Doc> doc =
        extend::XML::Parse(text, "CoreManager::getGameConfigXmlByKey");
    // A failed parse and a missing "root" both end in a null node. A null pugixml node has no
    // children, so the loop does not run and the result is "".
    const pugi::xml_node root = doc != nullptr ? doc->xmlDoc.child("root") : pugi::xml_node();
    // Kept in a named variable because the range in the loop refers to its characters through
    // c_str() until the loop ends.
    const std::string channel = GetChannel();
    for (const pugi::xml_node channelElement : root.children(channel.c_str())) {
        // A channel element without the key does not end the search: if the channel occurs twice
        // and just the second element holds the key, that one's text is returned.
        if (const pugi::xml_node value = channelElement.child(key.c_str())) {
            return extend::XML::Node{value, {}}.asString();
        }
    }
    return {};
}

std::map<std::string, std::string> CoreManager::GetLaunchOption() {
    const std::string text = Platform().GetLaunchOption();
    // The options may carry user data: only their size goes to the log.
    extend::Log::Debug("GetLaunchOption option: " + std::to_string(text.size()) + " characters");
    std::map<std::string, std::string> options;
    const nlohmann::json parsed = engine::ParseJsonOrDiscarded(text);
    if (parsed.is_discarded() || !parsed.is_object()) {
        // An empty text means that there are no options and stays quiet; other text that is not an
        // object is worth a warning.
        if (!text.empty()) {
            engine::Log::Warning(std::string(extend::Log::Pre) +
                                 "CoreManager::GetLaunchOption: not a JSON object");
        }
        return options;
    }
    for (const auto& [key, value] : parsed.items()) {
        // {"a":"x","n":3} gives "x" for a and "3" for n. Strings go through get because dump would
        // keep their quotes; numbers, booleans, null and nested values become their JSON text.
        options[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return options;
}

void CoreManager::GetGameConfigCallBack(const std::string& result) {
    if (getGameConfigCallFun) {
        // Exactly "0" means success; "" and "1" both report false.
        getGameConfigCallFun(result == "0");
    }
}

void CoreManager::ReportUserDataCallBack(const std::string& info) {
    // User data stays out of the log.
    extend::Log::Debug("CoreManager GameParam ReportUserDataCallBack info = (" + std::to_string(info.size()) +
                       " characters)");
    const std::vector<std::string> parts = SplitFirst(info, 2);
    // Both separators are needed even when the result is empty: "mail#true#" passes with "", while
    // "mail#true" is dropped and its callback keeps waiting.
    if (parts.size() < 3) {
        engine::Log::Warning(std::string(extend::Log::Pre) +
                             "CoreManager::ReportUserDataCallBack: an answer needs action#ret#result");
        return;
    }
    // Just the exact text "false" gives a false ret; "" or "0" in that field counts as true. The
    // result is handed on unparsed.
    if (auto callback = TakeOldest(reportUserDataCallback, parts[0])) {
        (*callback)(parts[1] != "false", parts[2]);
    }
}

void CoreManager::GetQuestionDataCallBack(const std::string& result) {
    extend::Log::Debug("Question = " + extend::Log::Sized("questionnaire answer", result));
    AnswerQuestions(dicQuestionFunc, result);
}

void CoreManager::GetSurveyDataCallBack(const std::string& result) {
    extend::Log::Debug("Survey = " + extend::Log::Sized("survey answer", result));
    AnswerQuestions(dicSurveyFunc, result);
}

void CoreManager::AnswerQuestions(std::map<std::string, std::deque<QuestionCallback>>& queues,
                                  const std::string& result) {
    const std::vector<std::string> parts = SplitFirst(result, 1);
    const bool hasInfo = parts.size() > 1;
    const std::string info = hasInfo ? parts[1] : std::string();
    // For "close" the value decides: "close#0" is a failure, "close#1" and a bare "close" are
    // successes. For other actions the separator decides: "queryPopList#" succeeds with an empty
    // info and "queryPopList" fails.
    const bool success = parts[0] == "close" ? info != "0" : hasInfo;
    if (auto callback = TakeOldest(queues, parts[0])) {
        (*callback)(success, info);
    }
}

void CoreManager::ApkUpdateCallBack(const std::string& info) {
    extend::Log::Debug("CoreManager ApkUpdateCallBack info = " + extend::Log::Sized("update answer", info));
    // The callback stays set for further notices. An unreadable text still leads to a call, with a
    // default UpdateInfo.
    if (apkUpdateCallback) {
        apkUpdateCallback(ReadRecord<UpdateInfo>(info, "CoreManager::ApkUpdateCallBack"));
    }
}

void CoreManager::AuthCertifyCallBack(const std::string& info) {
    // Names and card numbers stay out of the log.
    extend::Log::Debug("CoreManager AuthCertifyCallBack info = (" + std::to_string(info.size()) +
                       " characters)");
    const std::vector<std::string> parts = SplitFirst(info, 2);
    int first = 0;
    int third = 0;
    // "1#ok#2" calls back with 1, "ok" and 2. The middle text must not contain '#': "1#a#b#2"
    // leaves "b#2" as the third part, which ParseInt refuses.
    if (parts.size() < 3 || !ParseInt(parts[0], first) || !ParseInt(parts[2], third)) {
        engine::Log::Warning(std::string(extend::Log::Pre) +
                             "CoreManager::AuthCertifyCallBack: an answer needs number#text#number");
        return;
    }
    if (authCertifyCallBack) {
        authCertifyCallBack(first, parts[1], third);
    }
}

void CoreManager::RequestPermissionsCallBack(const std::string& param) {
    extend::Log::Debug("RequestPermissionsCallBack ret: " + extend::Log::Sized("permission answer", param));
    // A blank or malformed answer gives a default Permission and the callback still runs, so the
    // requester is not left waiting.
    const Permission permission = ReadRecord<Permission>(param, "CoreManager::RequestPermissionsCallBack");
    // The slot is emptied before the call, so the callback may call RequestPermission again;
    // clearing it afterwards would wipe the new callback.
    if (auto callback = std::exchange(requestPermissionCallBack, nullptr)) {
        callback(permission.IsGranted(), permission);
    }
}

void CoreManager::QuestionnaireCallBack(const std::string& info) {
    extend::Log::Debug("QuestionnaireCallBack info = " + extend::Log::Sized("questionnaire answer", info));
    if (_surveyCallback) {
        // Any text other than "true" reports false, and the callback stays set for a later answer.
        _surveyCallback(info == "true");
    }
}

void CoreManager::DataCallBack(const std::string& info) {
    // Emptied before the call so that the callback may ask for the time again. An answer without a
    // waiting request is ignored.
    if (auto callback = std::exchange(dataCallFun, nullptr)) {
        callback(info);
    }
}

void CoreManager::GetSceneNameCallBack(const std::string&) {
    engine::SceneManager* scenes = engine::SceneManager::Of(*engine::Engine::Current());
    // Without a scene manager the name is "", and it is still sent, so the platform side gets a
    // reply to each call.
    const std::string name = scenes != nullptr ? scenes->ActiveScene().Name() : std::string();
    extend::Log::Debug("scene name = " + name);
    Platform().setSceneName(name);
}

void CoreManager::AccountLevelCallBack(const std::string& lev) {
    if (auto callback = std::exchange(accountLevelCallBack, nullptr)) {
        // An empty answer gives false with "-1", while "5" gives true with "5". The level stays
        // text, so compare it as text.
        callback(!lev.empty(), lev.empty() ? std::string("-1") : lev);
    }
}

} // namespace zx
