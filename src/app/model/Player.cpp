#include "app/model/Player.h"

Player::Player(const Player& other)
    : m_IDDB(other.m_IDDB)
    , m_avatar(other.m_avatar)
    , m_finishPosition(other.m_finishPosition)
    , m_isReady(other.m_isReady)
    , m_level(other.m_level)
    , m_name(other.m_name)
    , m_showName(other.m_showName)
    , m_userProfile(other.m_userProfile)
    , m_gifts(other.m_gifts)
    , m_imgAvatar(other.m_imgAvatar)
    , m_exp(other.m_exp)
    , m_money(other.m_money.load())
{
}

Player& Player::operator=(const Player& other)
{
    if (this == &other)
        return *this;
    m_IDDB = other.m_IDDB;
    m_avatar = other.m_avatar;
    m_finishPosition = other.m_finishPosition;
    m_isReady = other.m_isReady;
    m_level = other.m_level;
    m_name = other.m_name;
    m_showName = other.m_showName;
    m_userProfile = other.m_userProfile;
    m_gifts = other.m_gifts;
    m_imgAvatar = other.m_imgAvatar;
    m_exp = other.m_exp;
    m_money.store(other.m_money.load());
    return *this;
}

void Player::setExp(int32_t exp)
{
    m_exp = exp;
    // Level L needs 100 x L points; the points left over after the levels below
    // are the progress inside the current one. Sums stay within 32 bits: the
    // largest experience reaches level 6554, whose need is 655,400.
    int32_t level = 1;
    int32_t remain = exp;
    while (remain >= 100 * level) {
        remain -= 100 * level;
        ++level;
    }
    m_level.setExpRemain(remain);
    m_level.setLv(level);
    m_level.setExpRequire(100 * level);
    // 64 bits: a very negative experience times 100 would not fit in 32.
    m_level.setPercent(static_cast<int32_t>(int64_t { remain } * 100 / m_level.expRequire()));
}
