/*
 * Splits the promotion list into a picture and a video rotation and lends positions in them to
 * tiles. The list comes from the platform at once or after a request answered through
 * GetPushInfoCallBack, with the built-in list as fallback. A position moves from the free list to
 * the shown list when picked and returns when the tile gives it back.
 */
#include "publisher/sdk/xyx/XyxManager.h"

#include "engine/random/Random.h"
#include "publisher/sdk/extend/Log.h"
#include "publisher/sdk/xyx/BuiltInPromotionList.h"
#include "publisher/sdk/xyx/Root.h"
#include "publisher/sdk/xyx/XyxAndroid.h"

#include <algorithm>

namespace zx {

std::unique_ptr<XyxBase> XyxManager::CreatePlatform() {
    // Needs a current PublisherRuntime, since its bridge is used without a null check.
    return std::make_unique<XyxAndroid>(PublisherRuntime::Current()->Bridge());
}

void XyxManager::init() {
    // Registered before loading, because the request sent there is answered through this entry
    // point.
    AddEntryPoint("GetPushInfoCallBack", &XyxManager::GetPushInfoCallBack);
    LoadRemoteData();
}

void XyxManager::LoadRemoteData() {
    if (std::optional<std::vector<NativeListItem>> list = Platform().LoadRemoteData()) {
        m_hasList = true;
        reStart(*list);
        return;
    }
    // The callback is set before the request goes out, so even an immediate answer finds it.
    GetXyxtInfo([this](bool success) { TakeAnsweredList(success); });
    Platform().RequestXyxConfig("minivideo");
}

void XyxManager::GetPushInfoCallBack(const std::string& result) {
    if (getXyxInfoCallFun) {
        // Only the exact text "true" counts as success.
        getXyxInfoCallFun(result == "true");
    }
}

void XyxManager::TakeAnsweredList(bool success) {
    // Once a list is taken, later answers are ignored, so they cannot reset rotations that tiles
    // are using.
    if (m_hasList || !success) {
        return;
    }
    const std::string text = Platform().GetXyxConfigString();
    extend::Log::Debug("XyxManager info = " + extend::Log::Sized("promotion list", text));
    std::optional<Root> root = Root::FromText(text, "XyxManager::GetPushInfoCallBack");
    // The built-in list replaces only an answer that could not be parsed; a parsed answer with no
    // items is kept.
    if (!root) {
        root = BuiltInPromotionList::Read();
    }
    if (!root) {
        extend::Log::Debug("XyxManager 没有互推数据。");
        return;
    }
    m_hasList = true;
    reStart(root->data.nativeList);
}

void XyxManager::reStart(const std::vector<NativeListItem>& nativeList) {
    pushList = nativeList;
    pushDistributeDt.clear();
    for (const NativeListItem& item : pushList) {
        // Creates a rotation at its first item, so a kind without items has no key. Positions
        // count within the rotation: picture, video, picture gives pictures 0 and 1 and video 0.
        PushDistribute& rotation = pushDistributeDt[item.IsImage() ? kIconKey : kVideoKey];
        rotation.enablePushList.push_back(static_cast<int>(rotation.xyxItems.size()));
        rotation.xyxItems.push_back(item);
        rotation.enCount = static_cast<int>(rotation.xyxItems.size());
    }
}

const PushDistribute* XyxManager::Rotation(const std::string& key) const {
    const auto found = pushDistributeDt.find(key);
    return found != pushDistributeDt.end() ? &found->second : nullptr;
}

int XyxManager::GetEnablePushIndex(const std::string& key) {
    const auto found = pushDistributeDt.find(key);
    if (found == pushDistributeDt.end() || found->second.enablePushList.empty()) {
        return -1;
    }
    PushDistribute& rotation = found->second;
    std::vector<int>& free = rotation.enablePushList;
    std::size_t at = 0;
    // With enCount 2, two picks go in order and leave 0; the third lowers it to -1 and is random.
    // From then on the first test fails, so the counter stays at -1.
    const bool inOrder = rotation.enCount >= 0 && --rotation.enCount >= 0;
    if (!inOrder && free.size() > 1) {
        // The last free position is the one given back last: a random pick skips it.
        at = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(free.size()) - 1));
    }
    const int position = free[at];
    free.erase(free.begin() + static_cast<std::ptrdiff_t>(at));
    rotation.unEnablePushList.push_back(position);
    return position;
}

// The pointer stays valid only until reStart rebuilds the rotations, so copy the item to keep it.
const NativeListItem* XyxManager::GetPushData(int index, const std::string& key) const {
    const PushDistribute* rotation = Rotation(key);
    if (rotation == nullptr || index < 0 || index >= static_cast<int>(rotation->xyxItems.size())) {
        return nullptr;
    }
    return &rotation->xyxItems[static_cast<std::size_t>(index)];
}

void XyxManager::PushToEnablePushData(int index, const std::string& key) {
    const auto found = pushDistributeDt.find(key);
    if (found == pushDistributeDt.end()) {
        return;
    }
    // Only a shown position comes back: a stale or repeated give-back would list an item twice.
    std::vector<int>& shown = found->second.unEnablePushList;
    const auto at = std::find(shown.begin(), shown.end(), index);
    if (at == shown.end()) {
        return;
    }
    shown.erase(at);
    // Goes to the end, so ordered picks take the other free positions first and a random pick can
    // recognise the item just shown.
    found->second.enablePushList.push_back(index);
}

} // namespace zx
