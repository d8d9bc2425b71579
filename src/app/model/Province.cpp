/*
 * Keeps one shared province list, starting empty, and answers name lookups by scanning it.
 */
#include "app/model/Province.h"

#include <algorithm>

std::vector<Province>& Province::list()
{
    static std::vector<Province> provinces;
    return provinces;
}

void Province::setList(std::vector<Province> provinces)
{
    list() = std::move(provinces);
}

std::string Province::getProviceNameWithId(int8_t id)
{
    const auto& provinces = list();
    auto found = std::find_if(provinces.rbegin(), provinces.rend(), [id](const Province& p) { return p.pId() == id; });
    if (found != provinces.rend())
        return found->name();
    // The int8_t widens to int here, so id 7 gives "7", not a control character.
    return std::to_string(id);
}
