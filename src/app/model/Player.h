#pragma once

#include "app/model/LevelDetail.h"
#include "app/model/Picture.h"
#include "app/model/Property.h"
#include "app/model/User.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

// A user as the client sees one: the signed-in user, a seat at a table, or an
// entry of a friend, ranking or invitation list. IDDB -1 marks an empty seat.
class Player {
public:
    // One gift shown beside a seat: which item, and who gave it.
    struct Gift {
        int32_t itemId = 0;
        int32_t fromUserId = 0;
    };

    Player() = default;
    Player(const Player& other);
    Player& operator=(const Player& other);
    virtual ~Player() = default;

    // Two players are the same user when their database ids are.
    bool operator==(const Player& other) const { return m_IDDB == other.m_IDDB; }

    int32_t exp() const { return m_exp; }
    // Stores the total experience and derives the level from it, in place.
    void setExp(int32_t exp);

    // The balance is read on the main thread while the reading thread replaces
    // it, so it is one atomic 64-bit unit.
    int64_t money() const { return m_money.load(); }
    void setMoney(int64_t money) { m_money.store(money); }
    void addMoney(int64_t amount) { m_money.fetch_add(amount); }

    VURO_VALUE(int32_t, IDDB, setIDDB, 0)
    VURO_VALUE(int32_t, avatar, setAvatar, 0)
    VURO_VALUE(int8_t, finishPosition, setFinishPosition, 0)
    VURO_VALUE(int8_t, isReady, setIsReady, 0)
    VURO_OBJECT(LevelDetail, level, setLevel)
    VURO_OBJECT(std::string, name, setName)
    VURO_OBJECT(std::string, showName, setShowName)
    VURO_OBJECT(User, userProfile, setUserProfile)
    VURO_OBJECT(std::vector<Gift>, gifts, setGifts)
    VURO_OBJECT(Picture, imgAvatar, setImgAvatar)

private:
    int32_t m_exp = 0;
    std::atomic<int64_t> m_money { 0 };
};
