#pragma once

#include "app/model/Asset.h"
#include "app/model/Province.h"
#include "app/model/User.h"
#include "lobby/ILobbyScreen.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The profile screen with its panels: personal data, achievements, assets, the
// item page, the province picker and the pending-receipt panel.
class IProfileScreen : public virtual ILobbyScreen {
public:
    static constexpr std::string_view kScreenClass = "ProfileView";

    // Game id, experience, wins, losses, draws, give-ups.
    using Achievement = std::array<int32_t, 6>;

    virtual void onMyUserDataWithUser(User user) = 0;
    virtual void onMyAchievementWithGameId(int32_t gameId, Achievement achievement) = 0;
    virtual void onMyAssetsWithAssets(std::vector<Asset> assets) = 0;
    virtual void updateChangeAvatar() = 0;
    // The opened present leaves the item page.
    virtual void deleteAsset() = 0;
    // The fields panel (`userDataView`) learns that a worn item changed.
    virtual void updateLoadUsing() = 0;
    // The province picker (`proView`): its list, its table reloaded, shown over the profile.
    virtual void showProvinces(const std::vector<Province>& provinces) = 0;

    // The pending-receipt panel (`transactionView`): the receipt of the last purchase
    // reply, and hiding the progress overlay shown while a receipt was sent.
    virtual void setTransactionReceiptStringFromServer(std::string receipt) = 0;
    virtual void hideTransactionProgress() = 0;
};
