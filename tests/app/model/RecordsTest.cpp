/*
 * Checks the lookup of province names by id and the values that new shop, charge and mail records
 * start with. The province list is shared by the whole process, so its tests use a fixture that
 * empties it after each one.
 */
#include "app/model/ChargeMoneyInfo.h"
#include "app/model/ItemInfo.h"
#include "app/model/ItemsOfCategory.h"
#include "app/model/Province.h"
#include "app/model/VuroMessage.h"

#include <gtest/gtest.h>

namespace {

class ProvinceList : public ::testing::Test {
protected:
    ~ProvinceList() override { Province::setList({}); }
};

TEST_F(ProvinceList, UnknownIdAnswersTheIdInDecimal)
{
    EXPECT_EQ(Province::getProviceNameWithId(5), "5");
    EXPECT_EQ(Province::getProviceNameWithId(-1), "-1");
}

TEST_F(ProvinceList, LaterEntryWinsWhenTwoShareAnId)
{
    // Id 1 appears twice with another entry between, so the answer must depend on position in the
    // list and not on neighbouring duplicates.
    Province::setList({ Province(1, "A"), Province(2, "C"), Province(1, "B") });
    EXPECT_EQ(Province::getProviceNameWithId(1), "B");
    EXPECT_EQ(Province::getProviceNameWithId(2), "C");
}

TEST_F(ProvinceList, IdsCompareAsSignedBytes)
{
    Province::list().push_back(Province(-56, "Far"));
    // As a signed byte 200 becomes 200 - 256 = -56, the id stored above.
    EXPECT_EQ(Province::getProviceNameWithId(static_cast<int8_t>(200)), "Far");
}

TEST(ChargeMoneyInfo, InitWithTypeHasNoSubIdAndEmptyTexts)
{
    auto info = ChargeMoneyInfo::initWithType(0);
    EXPECT_EQ(info.type(), 0);
    EXPECT_EQ(info.subId(), -1);
    EXPECT_TRUE(info.info().empty());
    EXPECT_TRUE(info.smsContent().empty());
    EXPECT_TRUE(info.smsTo().empty());
}

TEST(ShopRecords, NewRecordsStartEmpty)
{
    ItemInfo item;
    EXPECT_TRUE(item.name().empty());
    EXPECT_TRUE(item.function_desc().empty());
    EXPECT_EQ(item.is_bought(), 0);
    ItemsOfCategory page;
    page.setCategoryId(4);
    page.setTotalPage(2);
    // Setting a category and a page total adds no items.
    EXPECT_TRUE(page.itemList().empty());
    VuroMessage message;
    EXPECT_FALSE(message.isSee());
    EXPECT_EQ(message.time(), 0);
}

} // namespace
