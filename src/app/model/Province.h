#pragma once

#include "app/model/Property.h"

#include <cstdint>
#include <string>
#include <vector>

// One province, and the one province list the whole program shares. The list
// is read and changed on the main thread only.
class Province {
public:
    Province() = default;
    Province(int8_t id, std::string name) : m_pId(id), m_name(std::move(name)) {}

    VURO_VALUE(int8_t, pId, setPId, 0)
    VURO_OBJECT(std::string, name, setName)

public:
    static std::vector<Province>& list();
    static void setList(std::vector<Province> provinces);
    // The name of the province with that id, the later entry winning when two
    // share it; the id in decimal when none has it.
    static std::string getProviceNameWithId(int8_t id);
};
