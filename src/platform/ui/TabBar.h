#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/TabBarItem.h"
#include "platform/ui/View.h"

#include <memory>
#include <vector>

namespace platform {

class TabBarDelegate;

// A strip of equally wide items, one of them selected. A tap on an enabled
// item selects it and tells the delegate; selecting in code tells nobody.
class TabBar : public View {
public:
    // Dark blue, lit from above, with a gold rule on top and under the chosen item.
    static constexpr Color kBarColor = Color::rgb(14, 28, 56);
    static constexpr Color kShineColor = Color::rgb(255, 255, 255, 0.06);
    static constexpr Color kChosenColor = Color::rgb(255, 214, 107, 0.16);
    static constexpr Color kRuleColor = Color::rgb(214, 170, 62);
    static constexpr Color kSeparatorColor = Color::rgb(255, 255, 255, 0.18);
    static constexpr Color kChosenTitleColor = Color::rgb(255, 222, 130);

    explicit TabBar(const Rect& frame = {});

    std::string_view className() const override { return "TabBar"; }

    TabBarDelegate* delegate() const { return m_delegate; }
    void setDelegate(TabBarDelegate* delegate) { m_delegate = delegate; }

    const std::vector<std::shared_ptr<TabBarItem>>& items() const { return m_items; }
    // The selection is kept when its item is among the new ones.
    void setItems(std::vector<std::shared_ptr<TabBarItem>> items, bool animated);
    TabBarItem* selectedItem() const { return m_selected.get(); }
    // Null, or an item not on the bar, selects none.
    void setSelectedItem(TabBarItem* item);

    // The item under a point of the bar.
    TabBarItem* itemAt(Point point) const;
    Rect itemRect(std::size_t index) const;

    void drawRect(GraphicsContext& context, const Rect& rect) override;

    void touchesBegan(const Touches& touches, const Event& event) override;
    void touchesEnded(const Touches& touches, const Event& event) override;

private:
    TabBarDelegate* m_delegate = nullptr;
    std::vector<std::shared_ptr<TabBarItem>> m_items;
    std::shared_ptr<TabBarItem> m_selected;
    TabBarItem* m_pressed = nullptr;
};

} // namespace platform
