/*
 * Describes one node of a category tree, linked upward by id.
 */
#pragma once

#include "app/model/Property.h"

#include <cstdint>
#include <string>

// A shop or gift category.
class CategoryShopInfo {
    // hasParent is stored apart from parentId; set both together.
    VURO_VALUE(int32_t, categoryId, setCategoryId, 0)
    VURO_OBJECT(std::string, name, setName)
    VURO_VALUE(int32_t, parentId, setParentId, 0)
    VURO_VALUE(int8_t, hasChildren, setHasChildren, 0)
    VURO_VALUE(int8_t, hasParent, setHasParent, 0)
};
