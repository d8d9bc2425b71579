/*
 * Holds one user's profile as independent fields that start at zero or empty. The setters store
 * what they are given without checking it, so the birth day, month and year can be set apart and
 * need not form a real date.
 */
#pragma once

#include "app/model/Property.h"

#include <cstdint>
#include <string>

// A user's profile: personal data, status line and the password fields of a
// pending password change (kept in memory only).
class User {
    // Every macro line ends in a private section, so a member written by hand after these lines is
    // private unless it gets its own access label.
    VURO_VALUE(int32_t, IDDB, setIDDB, 0)
    VURO_OBJECT(std::string, nickname, setNickname)
    VURO_VALUE(int64_t, dmoney, setDmoney, 0)
    VURO_OBJECT(std::string, address, setAddress)
    VURO_VALUE(int8_t, birthDay, setBirthDay, 0)
    VURO_VALUE(int8_t, birthMonth, setBirthMonth, 0)
    VURO_VALUE(int16_t, birthYear, setBirthYear, 0)
    VURO_OBJECT(std::string, fullname, setFullname)
    VURO_VALUE(int8_t, gender, setGender, 0)
    VURO_OBJECT(std::string, idnumber, setIdnumber)
    VURO_VALUE(int8_t, isChangePass, setIsChangePass, 0)
    VURO_OBJECT(std::string, newPass, setNewPass)
    VURO_OBJECT(std::string, oldPass, setOldPass)
    VURO_OBJECT(std::string, status, setStatus)
    VURO_OBJECT(std::string, phoneNum, setPhoneNum)
    VURO_VALUE(int8_t, provinceId, setProvinceId, 0)
    VURO_VALUE(int8_t, genderStatus, setGenderStatus, 0)
    VURO_VALUE(int8_t, idnumberStatus, setIdnumberStatus, 0)
    VURO_VALUE(int8_t, birthStatus, setBirthStatus, 0)
    VURO_VALUE(int32_t, percent, setPercent, 0)
    VURO_VALUE(int8_t, isSentGift, setIsSentGift, 0)
    VURO_OBJECT(std::string, playingTime, setPlayingTime)
    VURO_VALUE(int32_t, avatarId, setAvatarId, 0)
};
