#pragma once

#include "publisher/sdk/BehaviourSingleton.h"
#include "publisher/sdk/xyx/PushDistribute.h"
#include "publisher/sdk/xyx/XyxBase.h"

#include <functional>
#include <map>
#include <string>

namespace zx {

/// The cross-promotion service: keeps the promoted items in two rotations, picture tiles
/// ("adlist") and video tiles ("videolist"), and reports exposures and clicks.
class XyxManager final : public BehaviourSingleton<XyxManager, XyxBase> {
public:
    static constexpr const char* kTypeName = "XyxManager";
    static constexpr const char* kIconKey = "adlist";
    static constexpr const char* kVideoKey = "videolist";
    static std::unique_ptr<XyxBase> CreatePlatform();

    /// Takes the platform's list, or asks for it and takes it when the answer comes.
    void LoadRemoteData();
    void reStart(const std::vector<NativeListItem>& nativeList);

    /// The next position to show in a rotation; -1 when none is free.
    int GetEnablePushIndex(const std::string& key);
    const NativeListItem* GetPushData(int index, const std::string& key) const;
    /// Gives a shown position back to its rotation; a position not shown is ignored.
    void PushToEnablePushData(int index, const std::string& key);
    bool IsHavePushItemByKey(const std::string& key) const { return pushDistributeDt.contains(key); }
    bool IsHaveIconPushItem() const { return IsHavePushItemByKey(kIconKey); }
    bool IsHaveHotPushItem() const { return IsHavePushItemByKey(kVideoKey); }
    const PushDistribute* Rotation(const std::string& key) const;
    static const std::string& GetItemUrl(const NativeListItem& item) {
        return item.IsImage() ? item.icon : item.img;
    }

    void Exposure(const std::string& linkUrl, const std::string& adShowUrl) {
        Platform().Exposure(linkUrl, adShowUrl);
    }
    void XyxAdClickExposure(bool isClicked, const std::string& adId) {
        Platform().XyxAdClickExposure(isClicked, adId);
    }
    void OpenMiniProgram(const std::string& userName, const std::string& path) {
        Platform().OpenMiniProgram(userName, path);
    }
    void DownloadApp(const std::string& url) { Platform().DownloadApp(url); }
    void handleClick(const NativeListItem& xyxItem) { XyxAdClickExposure(true, xyxItem.id); }

    void GetXyxtInfo(std::function<void(bool)> callFun) { getXyxInfoCallFun = std::move(callFun); }
    /// Entry point the platform side calls when the requested list is there.
    void GetPushInfoCallBack(const std::string& result);
    bool getIsActive() const { return isActive; }
    void setIsActive(bool active) { isActive = active; }

protected:
    void init() override;

private:
    void TakeAnsweredList(bool success);

    std::vector<NativeListItem> pushList;
    std::map<std::string, PushDistribute> pushDistributeDt;
    bool isActive = false;
    std::function<void(bool)> getXyxInfoCallFun;
    bool m_hasList = false;
};

} // namespace zx
