#include "app/ResourceCaches.h"

#include "platform/foundation/UserDefaults.h"

namespace {

std::mutex g_requesterMutex;
ResourceCaches::Requester g_requester;

template <typename Map, typename Key>
auto lookUp(const Map& map, const Key& key) -> std::optional<typename Map::mapped_type>
{
    auto found = map.find(key);
    if (found == map.end())
        return std::nullopt;
    return found->second;
}

std::string pageKey(int32_t a, int32_t b) { return std::to_string(a) + "_" + std::to_string(b); }

} // namespace

void ResourceCaches::setRequester(Requester requester)
{
    std::lock_guard lock(g_requesterMutex);
    g_requester = std::move(requester);
}

void ResourceCaches::requestPicture(int32_t id)
{
    Requester requester;
    {
        std::lock_guard lock(g_requesterMutex);
        requester = g_requester;
    }
    if (requester)
        requester(id);
}

std::optional<ResourceCaches::Bytes> ResourceCaches::storedPicture(int32_t id) const
{
    return platform::UserDefaults::standardUserDefaults().dataForKey(pictureKey(id));
}

void ResourceCaches::storePicture(const Bytes& data, int32_t id)
{
    auto& settings = platform::UserDefaults::standardUserDefaults();
    settings.setData(data, pictureKey(id));
    settings.synchronize();
}

bool ResourceCaches::hasItemImageWithKey(int32_t id)
{
    if (storedPicture(id))
        return true;
    bool first = false;
    {
        std::lock_guard lock(m_mutex);
        first = m_listItemRequested.insert(id).second;
    }
    if (first)
        requestPicture(id);
    return false;
}

void ResourceCaches::setItemsOfGift(std::vector<ItemInfo> items, int32_t giftCategoryId, int32_t page)
{
    std::lock_guard lock(m_mutex);
    m_dictItemsOfGift[pageKey(giftCategoryId, page)] = std::move(items);
}

std::optional<std::vector<ItemInfo>> ResourceCaches::getItemsOfGift(int32_t giftCategoryId, int32_t page) const
{
    std::lock_guard lock(m_mutex);
    return lookUp(m_dictItemsOfGift, pageKey(giftCategoryId, page));
}

void ResourceCaches::setAvatarsShopList(std::vector<Avatar> avatars, int32_t page, int32_t type)
{
    std::lock_guard lock(m_mutex);
    m_avatarsShopList[pageKey(page, type)] = std::move(avatars);
}

std::optional<std::vector<Avatar>> ResourceCaches::getAvatarsShopList(int32_t page, int32_t type) const
{
    std::lock_guard lock(m_mutex);
    return lookUp(m_avatarsShopList, pageKey(page, type));
}

void ResourceCaches::setItemsOfCategory(std::vector<ItemInfo> items, int32_t categoryId, int32_t gender, int32_t page)
{
    std::lock_guard lock(m_mutex);
    m_dictItemsOfCategory[pageKey(categoryId, gender) + "_" + std::to_string(page)] = std::move(items);
}

std::optional<std::vector<ItemInfo>> ResourceCaches::getItemsOfCategory(
    int32_t categoryId, int32_t gender, int32_t page) const
{
    std::lock_guard lock(m_mutex);
    return lookUp(m_dictItemsOfCategory, pageKey(categoryId, gender) + "_" + std::to_string(page));
}

void ResourceCaches::setAvatarDetail(AvatarDetail detail, int32_t itemId)
{
    std::lock_guard lock(m_mutex);
    m_dictAvatarDetail[itemId] = std::move(detail);
}

std::optional<AvatarDetail> ResourceCaches::getAvatarDetail(int32_t itemId) const
{
    std::lock_guard lock(m_mutex);
    return lookUp(m_dictAvatarDetail, itemId);
}

void ResourceCaches::setUsingAvatar(UsingAvatar avatar, int32_t itemId)
{
    std::lock_guard lock(m_mutex);
    m_listUsingAvatar[itemId] = avatar;
}

std::optional<UsingAvatar> ResourceCaches::getUsingAvatar(int32_t itemId) const
{
    std::lock_guard lock(m_mutex);
    return lookUp(m_listUsingAvatar, itemId);
}
