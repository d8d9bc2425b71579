#pragma once

#include <memory>
#include <string>

namespace platform {

class Image;

// One entry of a tab bar: a title, an optional picture and a tag that tells
// the entries apart.
class TabBarItem {
public:
    TabBarItem(std::string title, std::shared_ptr<const Image> image, int tag)
        : m_title(std::move(title)), m_image(std::move(image)), m_tag(tag)
    {
    }

    const std::string& title() const { return m_title; }
    void setTitle(std::string title) { m_title = std::move(title); }
    const std::shared_ptr<const Image>& image() const { return m_image; }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    // The little number in the corner; none when empty.
    const std::string& badgeValue() const { return m_badge; }
    void setBadgeValue(std::string badge) { m_badge = std::move(badge); }

private:
    std::string m_title;
    std::shared_ptr<const Image> m_image;
    int m_tag;
    bool m_enabled = true;
    std::string m_badge;
};

} // namespace platform
