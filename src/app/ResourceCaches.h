#pragma once

#include "app/model/Avatar.h"
#include "app/model/Picture.h"
#include "app/model/AvatarDetail.h"
#include "app/model/ItemInfo.h"
#include "app/model/ItemsOfCategory.h"
#include "app/RecentPictures.h"
#include "app/model/UsingAvatar.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The pictures of avatars, items and gifts downloaded from the game server, kept
// for good in the user settings under their id ("%d"), and the shop and gift
// pages kept for the run. Resources owns one. Pictures arrive on the reading
// thread, the screens look them up on the main thread: every member is safe
// from any thread.
namespace platform {
class ImageView;
}

class ResourceCaches {
public:
    using Bytes = std::vector<uint8_t>;
    // Asks the server for the full-size picture of an id (the lobby sets it).
    using Requester = std::function<void(int32_t id)>;

    static void setRequester(Requester requester);
    static void requestPicture(int32_t id);
    static std::string pictureKey(int32_t id) { return std::to_string(id); }

    // The stored picture data of an id, with no request.
    std::optional<Bytes> storedPicture(int32_t id) const;
    // Stores a received picture; the last one received for an id wins.
    void storePicture(const Bytes& data, int32_t id);
    // Whether the picture of an item is stored. The first time in the run an item
    // is missing its picture is asked for; never again in that run.
    bool hasItemImageWithKey(int32_t id);
    // The connection ended: pictures asked for on it are asked for again when
    // next missing, as their answers may never come.
    void forgetRequests();

    // Decoded pictures kept in memory: at most this many, of at most this many bytes.
    static constexpr std::size_t kKeptPictures = 256;
    static constexpr std::size_t kKeptPictureBytes = 64u << 20;

    // What a view shows while its picture is on its way.
    static constexpr const char* kAvatarWaiting = "av0.png";

    // Shows the picture of `id` in the view: the stored one, or the waiting
    // picture while the view waits for it. A missing picture is asked for once
    // a connection (see forgetRequests): views that ask again while it is on its
    // way wait without a new request; after an answer that does not decode, the
    // next call asks again. The view is set on the main thread; a view that is
    // gone by the time its picture comes is passed over.
    void assignAvatarId(int32_t id, const std::shared_ptr<platform::ImageView>& view);
    // A picture arrived (any thread): stored, then shown in every view waiting for
    // it; data that does not decode blanks them.
    void setAssetWithImage(const Bytes& data, int32_t id);
    // The stored picture of an item, asked for once per run when missing.
    Picture getItemImageWithKey(int32_t id);
    // The stored picture, with no request.
    Picture getExistedImageWithKey(int32_t id) const;
    // How many views wait for the picture of `id`.
    std::size_t waitingViewCount(int32_t id) const;

    // The worn avatar parts of the profile, by category.
    void setUserAvatarImageView(const std::shared_ptr<platform::ImageView>& view, int32_t categoryId);
    std::shared_ptr<platform::ImageView> getUserAvatarImageView(int32_t categoryId) const;
    // The worn parts by tag, lowest first, as they are stacked (the highest in front).
    std::vector<std::shared_ptr<platform::ImageView>> sortUIImageViewList() const;

    // A gift page keeps its reply whole, page count included.
    void setItemsOfGift(ItemsOfCategory items, int32_t giftCategoryId, int32_t page);
    std::optional<ItemsOfCategory> getItemsOfGift(int32_t giftCategoryId, int32_t page) const;
    // A shop page keeps the page count of its reply ("totalpages"), which the shop
    // reads to lay out a tab it shows from the store.
    void setAvatarsShopList(std::vector<Avatar> avatars, int32_t page, int32_t type, int32_t totalPages = 0);
    std::optional<std::vector<Avatar>> getAvatarsShopList(int32_t page, int32_t type) const;
    std::optional<int32_t> avatarsShopTotalPages(int32_t page, int32_t type) const;
    void setItemsOfCategory(
        std::vector<ItemInfo> items, int32_t categoryId, int32_t gender, int32_t page, int32_t totalPages = 0);
    std::optional<std::vector<ItemInfo>> getItemsOfCategory(int32_t categoryId, int32_t gender, int32_t page) const;
    std::optional<int32_t> itemsOfCategoryTotalPages(int32_t categoryId, int32_t gender, int32_t page) const;
    void setAvatarDetail(AvatarDetail detail, int32_t itemId);
    std::optional<AvatarDetail> getAvatarDetail(int32_t itemId) const;
    void setUsingAvatar(UsingAvatar avatar, int32_t itemId);
    std::optional<UsingAvatar> getUsingAvatar(int32_t itemId) const;

    // Main thread: sets the picture on the view.
    static void setImage(const std::shared_ptr<platform::ImageView>& view, Picture image);

private:
    // The picture of `id` from memory, else decoded from the store and kept.
    // Called with m_mutex held.
    Picture pictureLocked(int32_t id) const;
    // Whether `id` is asked for now, for the first time this run. Called with m_mutex held.
    bool firstRequestLocked(int32_t id);

    mutable std::mutex m_mutex;
    std::map<int32_t, std::vector<std::weak_ptr<platform::ImageView>>> m_listUpdateAvatar;
    std::map<int32_t, std::weak_ptr<platform::ImageView>> m_imageViewList;
    // Ids asked for this run (shared by avatars and items: the same pictures).
    std::set<int32_t> m_listItemRequested;
    mutable RecentPictures m_recent{kKeptPictures, kKeptPictureBytes};
    std::map<std::string, std::vector<Avatar>> m_avatarsShopList;
    std::map<std::string, std::vector<ItemInfo>> m_dictItemsOfCategory;
    std::map<std::string, int32_t> m_avatarsShopTotalPages;
    std::map<std::string, int32_t> m_itemsOfCategoryTotalPages;
    std::map<std::string, ItemsOfCategory> m_dictItemsOfGift;
    std::map<int32_t, AvatarDetail> m_dictAvatarDetail;
    std::map<int32_t, UsingAvatar> m_listUsingAvatar;
};
