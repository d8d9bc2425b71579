#pragma once

#include "app/Resources.h"
#include "app/model/Player.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"
#include "platform/ui/View.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

// The gifts beside a table's players: a stack of at most four buttons a
// player (found by `Key`), oldest first, each showing the gift's picture and
// telling, when tapped, who gave it. Where the stacks stand is the table's.
template <typename Key>
class TableGifts {
public:
    using Buttons = std::vector<std::shared_ptr<platform::Button>>;
    using Slot = std::function<platform::Point(int k)>;
    static constexpr size_t kPerPlayer = 4;

    Buttons stackOf(const Key& key) const
    {
        auto it = m_stacks.find(key);
        return it == m_stacks.end() ? Buttons {} : it->second;
    }
    bool has(const Key& key) const { return m_stacks.count(key) > 0; }

    // Takes every gift off the table; the stacks stay to be laid again.
    void removeFromView() const
    {
        for (const auto& [key, buttons] : m_stacks) {
            for (const auto& button : buttons)
                button->removeFromSuperview();
        }
    }
    // Takes a player's gifts off the table and forgets them.
    void erase(const Key& key)
    {
        auto it = m_stacks.find(key);
        if (it == m_stacks.end())
            return;
        for (const auto& button : it->second)
            button->removeFromSuperview();
        m_stacks.erase(it);
    }
    void forget(const Key& key) { m_stacks.erase(key); }
    void clear() { m_stacks.clear(); }

    // Lays a player's stack, the k-th gift (from 1) at `slot(k)`.
    void lay(const Key& key, platform::View& host, const Slot& slot, bool placed = true) const
    {
        int k = 0;
        for (const auto& button : stackOf(key)) {
            ++k;
            if (placed)
                button->setCenter(slot(k));
            host.addSubview(button);
        }
    }

    // A full stack gives up its oldest gift, on the table and in the
    // receiver's record; true when it did, and the rest is off the table.
    bool makeRoom(const Key& key, Player& receiver)
    {
        auto& stack = m_stacks[key];
        if (stack.size() < kPerPlayer)
            return false;
        for (const auto& button : stack)
            button->removeFromSuperview();
        stack.erase(stack.begin());
        if (!receiver.gifts().empty())
            receiver.gifts().erase(receiver.gifts().begin());
        return true;
    }

    // A new gift on the receiver's stack, on the table, in the receiver's
    // record. `wireTap` gives the button its tap. A picture not cached yet
    // leaves the button without one.
    std::shared_ptr<platform::Button> add(const Key& key, Player& receiver, int32_t itemId, int32_t fromUserId,
        platform::View& host, const std::function<void(platform::Button&)>& wireTap)
    {
        auto button = std::make_shared<platform::Button>();
        if (const Picture picture = Resources::getInstance().getExistedImageWithKey(itemId))
            button->setBackgroundImage(picture);
        button->setTag(fromUserId);
        wireTap(*button);
        host.addSubview(button);
        m_stacks[key].push_back(button);
        receiver.gifts().push_back({ itemId, fromUserId });
        return button;
    }
    size_t sizeOf(const Key& key) const
    {
        auto it = m_stacks.find(key);
        return it == m_stacks.end() ? 0 : it->second.size();
    }

    // The gift flies in a second from its 30-point square at `start` to `end`.
    static void fly(platform::Button& button, platform::Point start, platform::Point end, double size = 30)
    {
        button.setFrame({ start.x, start.y, size, size });
        platform::View::beginAnimations("gift");
        platform::View::setAnimationDuration(1.0);
        button.setCenter(end);
        platform::View::commitAnimations();
    }

private:
    std::map<Key, Buttons> m_stacks;
};
