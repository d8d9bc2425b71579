#pragma once

// What a dialog's buttons do. A screen or handler names the kind before it raises
// a question (UIController::setOkValue); the dialog handler runs the kind's action
// when a button is pressed.
enum DialogKind : int {
    DLG_NONE = -1,
    DLG_BUY_AVATAR = 0,
    DLG_INVITATION = 1,
    DLG_LEAVE_TABLE = 2,
    DLG_SKIP_TURN = 3,
    DLG_KICKED = 4,
    DLG_SEND_MAIL = 5,
    DLG_CALL_HOTLINE = 6,
    DLG_CHARGE_MONEY = 7,
    DLG_GET_PASSWORD = 8,
    DLG_TOP_UP = 9,
    DLG_OPEN_NOTICE_LINK = 10,
    DLG_FRIEND_ADDED = 11,
    DLG_NEW_VERSION = 12,
    DLG_DRAW_OFFER = 13,
    DLG_RESIGN = 14,
    DLG_SIGNING_IN = 15,
    DLG_REGISTERING = 16,
    DLG_COPY_SMS_SYNTAX = 17,
    DLG_STORE_PURCHASE = 18,
    DLG_PENDING_RECEIPT_RESEND = 19,
    DLG_PURCHASE_DONE = 20,
    DLG_PURCHASE_RETRY = 21,
    DLG_PENDING_RECEIPT_DONE = 22,
    DLG_PENDING_RECEIPT_RETRY = 23,
    DLG_WATCH_FULL_TABLE = 24,
    DLG_BUY_ITEM = 25,
    DLG_TURN_OFF_INVITATIONS = 26,
    DLG_FRIEND_REQUEST = 27,
    DLG_DELETE_ALL_MESSAGES = 28,
};
