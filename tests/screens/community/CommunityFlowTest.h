#pragma once

#include "screens/lobby/LobbyFlowTest.h"

#include "app/ScreenRegistry.h"
#include "app/ui/CustomLabel.h"
#include "app/ui/WindowTitle.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TextField.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The community screens over the whole client: signed in as "binh" (id 42),
// with helpers to read a list's rows and the server's requests.
class CommunityFlowTest : public LobbyFlowTest {
protected:
    static constexpr int32_t kMyId = 42;

    void signInAsBinh()
    {
        signIn();
        auto me = UIController::myInfo();
        me->setIDDB(kMyId);
        me->setName("binh");
    }

    template <class Screen>
    std::shared_ptr<Screen> open(const char* className)
    {
        auto screen = ScreenRegistry::make<Screen>(className);
        EXPECT_NE(screen, nullptr) << className;
        if (screen)
            push(screen);
        return screen;
    }

    // Every text the row shows, in the order its parts were added.
    static std::vector<std::string> rowTexts(platform::TableView& table, int row)
    {
        std::vector<std::string> texts;
        auto cell = table.cellForRowAtIndexPath(platform::IndexPath::forRow(row, 0));
        if (!cell)
            return texts;
        collectTexts(*cell, texts);
        return texts;
    }

    static bool rowShows(platform::TableView& table, int row, const std::string& text)
    {
        const auto texts = rowTexts(table, row);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    std::string alertMessage() const
    {
        auto* alert = driver.visibleAlert();
        return alert ? alert->message() : std::string();
    }

    void dismissAlert()
    {
        if (driver.visibleAlert()) {
            const auto titles = driver.alertButtonTitles();
            if (!titles.empty())
                driver.tapAlertButton(titles.front());
        }
        settle();
    }

    // The next request with `command`, whatever came before it.
    std::optional<transport::Message> request(int16_t command) { return server.expectRequest(command); }

    // A reply 104/5 row: a friend, online at a table or not.
    static void addFriendRow(ReplyBytes& reply, int32_t id, const std::string& name, int64_t money, bool online,
        const std::string& status)
    {
        reply.int32(id).utf(name).int64(money).int16(3).byte(online ? 1 : 0);
        if (online)
            reply.byte(1).byte(2).byte(0);
        reply.utf(status);
    }

    // A private chat from the server; `arrived` tells when its effect shows.
    void sendChat(int32_t fromId, const std::string& name, const std::string& text, const std::function<bool()>& arrived)
    {
        ASSERT_TRUE(server.send(ReplyBytes(LobbyCommand::SC_CHAT_FROM).int32(fromId).utf(name).utf(text).received()));
        EXPECT_TRUE(waitUntil(arrived));
        settle();
    }

    // Every text under `view`, in the order its parts were added.
    static void collectTexts(const platform::View& view, std::vector<std::string>& texts)
    {
        for (const auto& sub : view.subviews()) {
            if (auto* custom = dynamic_cast<const CustomLabel*>(sub.get()))
                texts.push_back(custom->text());
            else if (auto* label = dynamic_cast<const platform::Label*>(sub.get()))
                texts.push_back(label->text());
            collectTexts(*sub, texts);
        }
    }
};
