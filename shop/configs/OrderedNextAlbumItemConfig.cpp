/*
 * Offers album entries one after another, using a counter kept in the shop's saved data.
 * GetNextAlbumItem only reads the counter, so repeated calls give the same entry until
 * ApplyAlbumItem advances and saves it.
 */
#include "shop/configs/OrderedNextAlbumItemConfig.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "framework/profile/User.h"
#include "shop/model/ShopDataModel.h"

namespace shop {
namespace {

const auto kBaseType = engine::TypeRegistration<NextAlbumItemConfig>("NextAlbumItemConfig")
                           .FullName("Quarn.Modules.Shop.Configs.NextAlbumItemConfig")
                           .Base<framework::RemoteConfig>();
const auto kType = engine::TypeRegistration<OrderedNextAlbumItemConfig>("OrderedNextAlbumItemConfig")
                       .FullName("Quarn.Modules.Shop.Configs.OrderedNextAlbumItemConfig")
                       .Base<NextAlbumItemConfig>()
                       .Interface<engine::IInjectable>();

} // namespace

void OrderedNextAlbumItemConfig::InjectDependencies(engine::DiContainer& container) {
    m_user = container.TryResolve<framework::User>();
    m_shopData = container.TryResolve<model::DataModel>();
}

const game::AlbumItemConfig*
OrderedNextAlbumItemConfig::GetNextAlbumItem(const game::AlbumItemsConfig& album) {
    // Without the data model the counter counts as 0, so the first position is offered.
    const int index = m_shopData != nullptr ? m_shopData->Data().AlbumIndex() : 0;
    // With three entries, counters 0 to 2 give an entry and 3 gives none.
    return index < static_cast<int>(album.AlbumItemConfigs().size()) ? album.GetConfig(index) : nullptr;
}

void OrderedNextAlbumItemConfig::ApplyAlbumItem(const game::AlbumItemConfig&) {
    if (m_shopData == nullptr) {
        engine::Log::Error("OrderedNextAlbumItemConfig: ApplyAlbumItem: the shop data model is not injected");
        return;
    }
    // The step is one position whichever entry is passed in, and it does not wrap round at the
    // album's end.
    m_shopData->Data().SetAlbumIndex(m_shopData->Data().AlbumIndex() + 1);
    m_shopData->Save();
}

} // namespace shop
