#pragma once

#include <typeindex>

// The full screens the application shell tells apart: which of them hide the top
// bar, the back or the menu button, which background picture they take, and
// where the unread-mail badge is left out.
enum class ScreenKind {
    Other,
    Login,
    Register,
    Server,
    Config,
    Event,
    Main,
    Avatar,
    Ranking,
    SubRanking,
    InviteFriend,
    Message,
    FriendList,
    Lotto,
    Money,
    // The game tables.
    TienLen,
    TienLenMB,
    PhomNew,
    CoTuong,
    CoVua,
    XiZach,
    BaiCao,
    Caro,
    Poker,
    Tetris,
};

// The kind a screen class declares and that class itself: a subclass inherits
// both, so a kind test covers the class and its subclasses, while comparing the
// class with the screen's dynamic type tells the class itself apart.
struct ScreenClass {
    ScreenKind kind = ScreenKind::Other;
    std::type_index type = typeid(void);
};

// The ten game tables, Tetris included.
inline bool isGameTable(ScreenKind kind)
{
    return kind >= ScreenKind::TienLen && kind <= ScreenKind::Tetris;
}

// The nine tables whose top bar a notice brings in: every game table but Tetris.
inline bool isNineTable(ScreenKind kind)
{
    return isGameTable(kind) && kind != ScreenKind::Tetris;
}
