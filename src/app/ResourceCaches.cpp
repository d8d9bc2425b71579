/*
 * Finds pictures by id in two levels, the decoded ones in m_recent and the received bytes in the
 * user settings, and keeps shop, gift and avatar replies in maps for the run. A view whose picture
 * is missing joins a waiting list and the requester is called; setAssetWithImage later stores the
 * answer and serves that list on the main thread. m_mutex guards the object's maps and m_recent.
 * It is not recursive, so it is released before the requester runs or another locking member is
 * called.
 */
#include "app/ResourceCaches.h"

#include "platform/foundation/RunLoop.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"

#include <algorithm>

namespace {

// Apart from m_mutex because the requester is static, shared by every ResourceCaches.
std::mutex g_requesterMutex;
ResourceCaches::Requester g_requester;

// Returns a copy, so the caller keeps nothing that points into the map once the lock is gone. An
// empty optional means the key was never stored, which differs from a stored empty page.
template <typename Map, typename Key>
auto lookUp(const Map& map, const Key& key) -> std::optional<typename Map::mapped_type>
{
    auto found = map.find(key);
    if (found == map.end())
        return std::nullopt;
    return found->second;
}

// The separator keeps pairs apart: 1 and 23 give "1_23", 12 and 3 give "12_3". The order of the
// arguments matters, so a setter and its getter must pass them alike.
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
        // Copied under the lock and called after it, so a requester that itself calls setRequester
        // does not deadlock.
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

Picture ResourceCaches::pictureLocked(int32_t id) const
{
    // A hit also moves the picture to the front of the recent ones, which is why m_recent is
    // mutable in a const method.
    if (Picture kept = m_recent.find(id))
        return kept;
    auto data = storedPicture(id);
    if (!data)
        return nullptr;
    Picture picture = platform::Image::fromData(std::move(*data));
    // Bytes that do not decode give a null picture; keep then only forgets the id, and the next
    // look-up reads the store again.
    m_recent.keep(id, picture);
    return picture;
}

// insert reports true only when the id was not in the set yet, so testing and marking are one
// step.
bool ResourceCaches::firstRequestLocked(int32_t id) { return m_listItemRequested.insert(id).second; }

void ResourceCaches::forgetRequests()
{
    // Only the marks go. Views already waiting stay in m_listUpdateAvatar and are still served if
    // their picture comes later.
    std::lock_guard lock(m_mutex);
    m_listItemRequested.clear();
}

bool ResourceCaches::hasItemImageWithKey(int32_t id)
{
    bool first = false;
    {
        std::lock_guard lock(m_mutex);
        // Memory is tried first, which spares reading the stored bytes. True means that data is
        // held, without decoding it.
        if (m_recent.find(id) || storedPicture(id))
            return true;
        first = firstRequestLocked(id);
    }
    // Asked after the lock is released: a requester that delivered its answer at once would enter
    // setAssetWithImage, which takes m_mutex.
    if (first)
        requestPicture(id);
    return false;
}

Picture ResourceCaches::getExistedImageWithKey(int32_t id) const
{
    std::lock_guard lock(m_mutex);
    return pictureLocked(id);
}

Picture ResourceCaches::getItemImageWithKey(int32_t id)
{
    // Both calls take m_mutex themselves, so it must not be held here. Null means that the picture
    // is missing or its stored data does not decode.
    if (!hasItemImageWithKey(id))
        return nullptr;
    return getExistedImageWithKey(id);
}

void ResourceCaches::setImage(const std::shared_ptr<platform::ImageView>& view, Picture image)
{
    view->setImage(std::move(image));
}

void ResourceCaches::assignAvatarId(int32_t id, const std::shared_ptr<platform::ImageView>& view)
{
    bool ask = false;
    {
        // The look in the store, the joining of the waiting list and the posting of
        // what the view shows now are one step against an arriving picture: the view
        // is served by the store or waits for the picture, and its placeholder is
        // never set after the picture.
        std::lock_guard lock(m_mutex);
        Picture picture = pictureLocked(id);
        // Null covers both no stored data and data that does not decode, so either one puts the
        // view on the waiting list.
        if (!picture) {
            ask = firstRequestLocked(id);
            auto& waiting = m_listUpdateAvatar[id];
            // A view redrawn while it waits is one waiting view, not another.
            std::erase_if(waiting, [&](const std::weak_ptr<platform::ImageView>& kept) {
                // Views that are gone are dropped along the way, so the list does not grow with
                // dead entries.
                const auto shown = kept.lock();
                return !shown || shown == view;
            });
            waiting.push_back(view);
            picture = platform::Image::named(kAvatarWaiting);
        }
        // The closure holds the view strongly, so it lives until the picture is set.
        platform::dispatchToMain([view, picture = std::move(picture)] { setImage(view, picture); });
    }
    if (ask)
        requestPicture(id);
}

void ResourceCaches::setAssetWithImage(const Bytes& data, int32_t id)
{
    std::vector<std::weak_ptr<platform::ImageView>> waiting;
    // Decoded before the lock is taken, so look-ups from other threads do not wait for it.
    const Picture picture = platform::Image::fromData(data);
    {
        std::lock_guard lock(m_mutex);
        storePicture(data, id);
        // The last picture received for an id is the one shown from now on.
        m_recent.keep(id, picture);
        // An answer that brought no picture leaves the id missing: the next view
        // that shows it asks again.
        if (!picture)
            m_listItemRequested.erase(id);
        auto found = m_listUpdateAvatar.find(id);
        if (found == m_listUpdateAvatar.end())
            return;
        // The list is taken out whole under the lock, so each waiting entry is served once; the
        // views are then handled without holding up other callers.
        waiting = std::move(found->second);
        m_listUpdateAvatar.erase(found);
    }
    for (const auto& weakView : waiting) {
        if (auto view = weakView.lock())
            platform::dispatchToMain([view, picture] { setImage(view, picture); });
    }
}

std::size_t ResourceCaches::waitingViewCount(int32_t id) const
{
    std::lock_guard lock(m_mutex);
    auto found = m_listUpdateAvatar.find(id);
    // Counts entries, including views already gone that no later assignAvatarId for this id has
    // cleared.
    return found == m_listUpdateAvatar.end() ? 0 : found->second.size();
}

void ResourceCaches::setUserAvatarImageView(const std::shared_ptr<platform::ImageView>& view, int32_t categoryId)
{
    std::lock_guard lock(m_mutex);
    // Held weakly: the cache does not keep the view alive, and a later view of the same category
    // replaces it.
    m_imageViewList[categoryId] = view;
}

std::shared_ptr<platform::ImageView> ResourceCaches::getUserAvatarImageView(int32_t categoryId) const
{
    std::lock_guard lock(m_mutex);
    auto found = m_imageViewList.find(categoryId);
    return found == m_imageViewList.end() ? nullptr : found->second.lock();
}

std::vector<std::shared_ptr<platform::ImageView>> ResourceCaches::sortUIImageViewList() const
{
    std::vector<std::shared_ptr<platform::ImageView>> views;
    {
        std::lock_guard lock(m_mutex);
        for (const auto& [category, weakView] : m_imageViewList) {
            if (auto view = weakView.lock())
                views.push_back(std::move(view));
        }
    }
    // The map yields views by category, and the stable sort keeps that order among equal tags:
    // categories 1, 2, 3 with tags 5, 2, 5 come out as 2, 1, 3. The strong pointers collected
    // above let this run without the lock.
    std::stable_sort(views.begin(), views.end(), [](const auto& a, const auto& b) { return a->tag() < b->tag(); });
    return views;
}

void ResourceCaches::setItemsOfGift(ItemsOfCategory items, int32_t giftCategoryId, int32_t page)
{
    std::lock_guard lock(m_mutex);
    m_dictItemsOfGift[pageKey(giftCategoryId, page)] = std::move(items);
}

std::optional<ItemsOfCategory> ResourceCaches::getItemsOfGift(int32_t giftCategoryId, int32_t page) const
{
    std::lock_guard lock(m_mutex);
    return lookUp(m_dictItemsOfGift, pageKey(giftCategoryId, page));
}

void ResourceCaches::setAvatarsShopList(std::vector<Avatar> avatars, int32_t page, int32_t type, int32_t totalPages)
{
    std::lock_guard lock(m_mutex);
    // List and page count go in under one key and one lock, so neither is ever newer than the
    // other. The page comes first in this key, unlike the gift key.
    m_avatarsShopList[pageKey(page, type)] = std::move(avatars);
    m_avatarsShopTotalPages[pageKey(page, type)] = totalPages;
}

std::optional<int32_t> ResourceCaches::avatarsShopTotalPages(int32_t page, int32_t type) const
{
    std::lock_guard lock(m_mutex);
    return lookUp(m_avatarsShopTotalPages, pageKey(page, type));
}

std::optional<std::vector<Avatar>> ResourceCaches::getAvatarsShopList(int32_t page, int32_t type) const
{
    std::lock_guard lock(m_mutex);
    return lookUp(m_avatarsShopList, pageKey(page, type));
}

void ResourceCaches::setItemsOfCategory(
    std::vector<ItemInfo> items, int32_t categoryId, int32_t gender, int32_t page, int32_t totalPages)
{
    std::lock_guard lock(m_mutex);
    // Category 3, gender 1, page 2 gives "3_1_2"; both getters below must build the key the same
    // way.
    const std::string key = pageKey(categoryId, gender) + "_" + std::to_string(page);
    m_dictItemsOfCategory[key] = std::move(items);
    m_itemsOfCategoryTotalPages[key] = totalPages;
}

std::optional<int32_t> ResourceCaches::itemsOfCategoryTotalPages(int32_t categoryId, int32_t gender, int32_t page) const
{
    std::lock_guard lock(m_mutex);
    return lookUp(m_itemsOfCategoryTotalPages, pageKey(categoryId, gender) + "_" + std::to_string(page));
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
