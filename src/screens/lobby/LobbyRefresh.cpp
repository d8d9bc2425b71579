/*
 * Builds a pull-to-refresh header for a given frame, with a clear background and a bottom border.
 * The captions are looked up once, at creation, and nothing here updates them when the language
 * changes later.
 */
#include "screens/lobby/LobbyRefresh.h"

#include "app/Resources.h"
#include "platform/ui/Color.h"
#include "platform/ui/RefreshTableHeaderView.h"

std::shared_ptr<platform::RefreshTableHeaderView> LobbyRefresh::makeHeader(const platform::Rect& frame)
{
    const auto& texts = Resources::getInstance();
    auto header = std::make_shared<platform::RefreshTableHeaderView>(frame);
    header->setBackgroundColor(platform::Color::clear());
    header->setBottomBorderThickness(1);
    header->setCaptions({.pullDown = texts.textOrEmpty("VURO_pullDownToRefresh"),
        .release = texts.textOrEmpty("VURO_releaseToRefresh"),
        .loading = texts.textOrEmpty("VURO_load"),
        .lastUpdate = texts.textOrEmpty("VURO_lastUpdate"),
        .neverUpdated = texts.textOrEmpty("VURO_neverUpdate")});
    return header;
}
