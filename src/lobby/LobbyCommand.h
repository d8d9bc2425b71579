/*
 * Gives names to the 16-bit numbers that tell one message from another. CS_ names are for messages
 * the client sends and SC_ names for those it receives, and the two form separate number spaces:
 * the same number may stand in both, and the direction decides its meaning. Within one direction
 * no number occurs twice, so a reader can switch on it; a new id must keep that true.
 */
#pragma once

#include <cstdint>

// Command ids of the lobby's requests and of the replies it reads, and of the
// table commands that several games share.
struct LobbyCommand {
    // Requests.
    static constexpr int16_t CS_LOGIN = 1;
    static constexpr int16_t CS_ROOM_LIST = 6;
    static constexpr int16_t CS_BOARD_LIST = 7;
    static constexpr int16_t CS_JOIN_BOARD = 8;
    static constexpr int16_t CS_CHAT_TO_BOARD = 9;
    static constexpr int16_t CS_KICK = 11;
    // Leaving has a different number each way: 15 is sent, while SC_SOMEONE_LEAVEBOARD arrives as
    // 14. A reply's id therefore cannot be derived from the request's.
    static constexpr int16_t CS_LEAVE_BOARD = 15;
    static constexpr int16_t CS_READY = 16;
    static constexpr int16_t CS_SET_BOARD_PASSWORD = 18;
    // The same 19 arrives as SC_SET_MONEY, which the game handlers read, while the error has its
    // own number, SC_SET_MONEY_ERROR (10), and is read by the lobby.
    static constexpr int16_t CS_SET_MONEY = 19;
    static constexpr int16_t CS_START = 20;
    static constexpr int16_t CS_WANT_DRAW = 24;
    static constexpr int16_t CS_WANT_LOSE = 27;
    static constexpr int16_t CS_JOIN_ANY_BOARD = 28;
    static constexpr int16_t CS_REGISTER = 35;
    static constexpr int16_t CS_SET_MAX_PLAYER = 56;
    static constexpr int16_t CS_SET_GAME_TYPE = 61;
    static constexpr int16_t CS_GET_INFO = 72;
    static constexpr int16_t CS_SET_LANGUAGE = 100;
    static constexpr int16_t CS_BUZZ = 103;
    // Two client info requests, 221 and 222, stand beside a single result id,
    // SC_CLIENT_INFO_RESULT (220).
    static constexpr int16_t CS_CLIENT_INFO_V2 = 221;
    static constexpr int16_t CS_CLIENT_INFO = 222;
    // One higher than the incoming SC_NEW_MESSAGE (1701). The two are not interchangeable, as 1701
    // names no request.
    static constexpr int16_t CS_NEW_MESSAGE = 1702;

    // Friends, chat, mail and invitations.
    static constexpr int16_t CS_CHAT_TO = 5;
    static constexpr int16_t CS_FRIEND_LIST_OLD = 29;
    static constexpr int16_t CS_DELETE_FRIEND = 33;
    static constexpr int16_t CS_SEARCH_FRIEND = 36;
    static constexpr int16_t CS_INVITE = 74;
    static constexpr int16_t CS_GET_LIST = 78;
    static constexpr int16_t CS_FRIEND = 104;
    static constexpr int16_t CS_INVITE_BY_SMS = 1700;
    // Profile, achievements, rankings and the player card.
    static constexpr int16_t CS_STRONGEST = 30;
    static constexpr int16_t CS_RICHEST = 31;
    static constexpr int16_t CS_PLAYER_INFO = 34;
    static constexpr int16_t CS_USER_DATA = 40;
    // No reply shares 1002; the saved profile is reported as SC_PROFILE_SAVED (41). The password
    // change below, by contrast, uses 1003 both ways.
    static constexpr int16_t CS_UPDATE_PROFILE = 1002;
    static constexpr int16_t CS_UPDATE_PASSWORD = 1003;
    static constexpr int16_t CS_UPDATE_STATUS = 1004;
    static constexpr int16_t CS_USER_PROFILE = 1005;
    // Lottery.
    static constexpr int16_t CS_GET_TIME_NEXT_ROUND = 1400;
    static constexpr int16_t CS_LOTTO_HISTORY = 1401;
    static constexpr int16_t CS_MY_LOTTO_HISTORY = 1402;
    // The lottery requests 1400 to 1403 each have a reply of the same number. SC_LOTTO_RESULT
    // (1404) exists only as a reply, so it has no request to wait for.
    static constexpr int16_t CS_BUY_LOTTO = 1403;
    // Shop, items, presents, gifts and pictures.
    static constexpr int16_t CS_SHOP = 101;
    static constexpr int16_t CS_CHANGE_AVATAR = 1008;
    static constexpr int16_t CS_MY_AVATARS = 1010;
    static constexpr int16_t CS_AVATAR_SHOP_PAGE = 1201;
    static constexpr int16_t CS_BUY_AVATAR = 1202;
    static constexpr int16_t CS_GET_IMAGE = 79;
    // Money, SMS and purchases.
    static constexpr int16_t CS_TRANSFER_MONEY = 17;
    static constexpr int16_t CS_CHARGE_MONEY_INFO = 44;
    static constexpr int16_t CS_SMS_SENT = 57;
    // Shares 71 with SC_PURCHASE_RESULT although the names differ, so a search for one name does
    // not find the other half of the exchange.
    static constexpr int16_t CS_CHARGE_MONEY = 71;
    static constexpr int16_t CS_GET_SMS_INFO = 73;

    // Replies the lobby reads itself.
    static constexpr int16_t SC_LOGIN_SUCCESS = 3;
    // Signing in is sent as 1 and comes back as 3 or 4, so the command id alone tells success from
    // failure, before any field is read.
    static constexpr int16_t SC_LOGIN_FAIL = 4;
    static constexpr int16_t SC_ROOM_LIST = 6;
    static constexpr int16_t SC_BOARD_LIST = 7;
    static constexpr int16_t SC_SET_MONEY_ERROR = 10;
    static constexpr int16_t SC_FRIEND_LIST = 29;
    static constexpr int16_t SC_REGISTER_INFO = 35;
    static constexpr int16_t SC_SERVER_NOTICE = 45;
    static constexpr int16_t SC_EVENT_NOTICE = 46;
    static constexpr int16_t SC_ADMIN_COMMAND_RESPONSE = 47;
    static constexpr int16_t SC_NEW_VERSION = 48;
    static constexpr int16_t SC_TEXT_LIST = 55;
    static constexpr int16_t SC_SET_GAME_TYPE = 61;
    static constexpr int16_t SC_GET_INFO = 72;
    static constexpr int16_t SC_IGNORED = 76;
    static constexpr int16_t SC_CLIENT_INFO_RESULT = 220;

    // Friends, chat, mail and invitations.
    static constexpr int16_t SC_CHAT_FROM = 5;
    // Has no CS_ counterpart: 32 is only received, whereas deleting and searching use 33 and 36 in
    // both directions.
    static constexpr int16_t SC_ADD_FRIEND = 32;
    static constexpr int16_t SC_DELETE_FRIEND = 33;
    static constexpr int16_t SC_SEARCH_FRIEND = 36;
    static constexpr int16_t SC_INVITED = 74;
    static constexpr int16_t SC_GET_LIST = 78;
    static constexpr int16_t SC_FRIEND = 104;
    static constexpr int16_t SC_NEW_MESSAGE = 1701;
    // Profile, achievements, rankings and the player card.
    static constexpr int16_t SC_STRONGEST = 30;
    static constexpr int16_t SC_RICHEST = 31;
    static constexpr int16_t SC_PLAYER_INFO = 34;
    static constexpr int16_t SC_USER_DATA = 40;
    static constexpr int16_t SC_PROFILE_SAVED = 41;
    static constexpr int16_t SC_UPDATE_PASSWORD = 1003;
    static constexpr int16_t SC_USER_PROFILE = 1005;
    // Lottery.
    static constexpr int16_t SC_TIME_NEXT_ROUND = 1400;
    static constexpr int16_t SC_LOTTO_HISTORY = 1401;
    static constexpr int16_t SC_MY_LOTTO_HISTORY = 1402;
    static constexpr int16_t SC_BUY_LOTTO = 1403;
    static constexpr int16_t SC_LOTTO_RESULT = 1404;
    // Shop, items, presents, gifts and pictures.
    static constexpr int16_t SC_SHOP = 101;
    static constexpr int16_t SC_CHANGE_AVATAR = 1008;
    static constexpr int16_t SC_MY_AVATARS = 1010;
    static constexpr int16_t SC_AVATAR_SHOP_PAGE = 1201;
    static constexpr int16_t SC_BUY_AVATAR = 1202;
    // Received only, like SC_ADD_FRIEND; no request here carries 38.
    static constexpr int16_t SC_AVATAR = 38;
    static constexpr int16_t SC_GET_IMAGE = 79;
    // Money, SMS and purchases.
    static constexpr int16_t SC_TRANSFER_MONEY = 17;
    static constexpr int16_t SC_CHARGE_MONEY_INFO = 44;
    static constexpr int16_t SC_PURCHASE_RESULT = 71;
    static constexpr int16_t SC_SMS_SYNTAX = 73;

    // Table replies shared by the games (read by the game handlers).
    static constexpr int16_t SC_JOINBOARD_SUCCESS = 8;
    // The lobby passes on only the commands it does not read itself, so an id in this group must
    // stay different from the lobby's own replies above, or the current game's handler would not
    // get it.
    static constexpr int16_t SC_CHAT_FROM_BOARD = 9;
    static constexpr int16_t SC_KICK = 11;
    static constexpr int16_t SC_SOMEONE_JOINBOARD = 12;
    static constexpr int16_t SC_SOMEONE_LEAVEBOARD = 14;
    static constexpr int16_t SC_SOMEONE_READY = 16;
    static constexpr int16_t SC_SET_MONEY = 19;
    static constexpr int16_t SC_START = 20;
    static constexpr int16_t SC_FORCE_LOSE = 23;
    // The direction turns the meaning round: 24 sent is this player's wish for a draw, 24 received
    // is the opponent's.
    static constexpr int16_t SC_OPPONENT_WANT_DRAW = 24;
    static constexpr int16_t SC_DRAW = 25;
    static constexpr int16_t SC_DENY_DRAW = 26;
    static constexpr int16_t SC_WANT_LOSE = 27;
    static constexpr int16_t SC_GAME_RESULT = 37;
    static constexpr int16_t SC_BONUS_MONEY = 52;
    static constexpr int16_t SC_MOVE_ERROR = 54;
    static constexpr int16_t SC_STAKE = 80;
    static constexpr int16_t SC_SCORE = 91;
    static constexpr int16_t SC_BUZZ = 103;
};
