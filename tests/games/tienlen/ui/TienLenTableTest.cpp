#include "TienLenTableTest.h"

#include "app/Resources.h"
#include "app/UIController.h"
#include "app/ui/CustomLabel.h"
#include "games/common/ui/CardView.h"
#include "games/common/ui/GameController.h"
#include "games/tienlen/network/TienLenMessageHandler.h"
#include "games/tienlenMB/network/TienLenMBMessageHandler.h"
#include "lobby/GlobalLogicHandler.h"
#include "lobby/GlobalMessageHandler.h"
#include "lobby/GlobalService.h"
#include "lobby/LobbyCommand.h"
#include "platform/foundation/CredentialStore.h"
#include "platform/foundation/MemoryCredentialStore.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/services/PaymentQueue.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "transport/MobileClient.h"

TienLenTableTest::TienLenTableTest()
{
    platform::UserDefaults::setStandardDirectory(settingsFolder.path());
    platform::CredentialStore::setSharedForTesting(std::make_unique<platform::MemoryCredentialStore>());
    Resources::resetForTesting();
    UIController::resetForTesting();
    GlobalService::resetForTesting();
    GlobalMessageHandler::getInstance().resetForTesting();
    GlobalLogicHandler::getInstance().resetForTesting();
    GameController::resetForTesting();
    TienLenMessageHandler::registerWithGameController();
    TienLenMBMessageHandler::registerWithGameController();
    transport::MobileClient::resetForTesting();
    platform::PaymentQueue::defaultQueue().resetForTesting();
    application = std::make_unique<Application>(driver.window());
    driver.runUntilIdle();

    GlobalService::setIP(server.host());
    GlobalService::setPORT(server.port());
    GlobalService::getInstance().connect();
    EXPECT_TRUE(server.waitForClient());
    EXPECT_TRUE(server.expectRequest(LobbyCommand::CS_CLIENT_INFO));
    EXPECT_TRUE(server.send(ReplyBytes(LobbyCommand::SC_CLIENT_INFO_RESULT).byte(1).received()));
    EXPECT_TRUE(waitUntil([] { return transport::MobileClient::getInstance().isConnected(); }));
    me = std::make_shared<Player>();
    me->setIDDB(kMe);
    me->setName("binh");
    me->setMoney(5000);
    UIController::setMyInfo(me);
}

TienLenTableTest::~TienLenTableTest()
{
    transport::MobileClient::resetForTesting();
    runUntilIdle();
    application.reset();
    GameController::resetForTesting();
    platform::PaymentQueue::defaultQueue().resetForTesting();
    UIController::resetForTesting();
    GlobalLogicHandler::getInstance().resetForTesting();
    GlobalMessageHandler::getInstance().resetForTesting();
    GlobalService::resetForTesting();
    platform::CredentialStore::setSharedForTesting(nullptr);
}

std::string TienLenTableTest::text(const char* key) { return Resources::getInstance().textOrEmpty(key); }

TienLenView& TienLenTableTest::joinTable(int8_t game, int32_t owner)
{
    server.send(ReplyBytes(LobbyCommand::SC_SET_GAME_TYPE).byte(game).received());
    EXPECT_TRUE(waitUntil([game] { return UIController::gameType() == game; }));
    ReplyBytes join(LobbyCommand::SC_JOINBOARD_SUCCESS);
    join.byte(kRoom).byte(kBoard).int32(owner).int32(100);
    join.int32(kAn).utf("an").int64(9000).int16(1).int32(10).boolean(false);
    join.int32(kMe).utf("binh").int64(5000).int16(2).int32(20).boolean(false);
    join.int32(-1);
    join.int32(kCuong).utf("cuong").int64(7000).int16(3).int32(30).boolean(true);
    server.send(join.received());
    EXPECT_TRUE(waitUntil([this] { return dynamic_cast<TienLenView*>(driver.topScreen()) != nullptr; }));
    table = dynamic_cast<TienLenView*>(driver.topScreen());
    driver.advance(1.0);
    return *table;
}

void TienLenTableTest::deliver(const ReplyBytes& reply, const std::function<bool()>& arrived)
{
    ASSERT_TRUE(server.send(reply.received()));
    ASSERT_TRUE(waitUntil(arrived)) << "reply " << reply.command() << " had no effect";
    driver.runUntilIdle();
}

TienLenTableTest::Ids TienLenTableTest::requestPayload(int16_t command)
{
    auto request = server.expectRequest(command);
    EXPECT_TRUE(request) << "no request " << command;
    return request ? request->data() : Ids {};
}

bool TienLenTableTest::requestArrives(int16_t command, double seconds)
{
    return server.expectRequest(command, seconds).has_value();
}

ReplyBytes TienLenTableTest::startReply(const Ids& cards, int32_t first, int8_t interval, int8_t room, int8_t board)
{
    ReplyBytes reply(TienLenMessageHandler::SC_START);
    reply.byte(room).byte(board).byte(interval);
    for (uint8_t id : cards)
        reply.byte(static_cast<int8_t>(id));
    reply.int32(first);
    return reply;
}

ReplyBytes TienLenTableTest::moveReply(int32_t who, const Ids& cards, int32_t next, int8_t room, int8_t board)
{
    ReplyBytes reply(TienLenMessageHandler::SC_MOVE);
    reply.byte(room).byte(board).int32(who).byte(static_cast<int8_t>(cards.size()));
    for (uint8_t id : cards)
        reply.byte(static_cast<int8_t>(id));
    reply.int32(next);
    return reply;
}

ReplyBytes TienLenTableTest::skipReply(int32_t who, int32_t next, bool clear)
{
    return std::move(ReplyBytes(TienLenMessageHandler::SC_SKIP).byte(kRoom).byte(kBoard).int32(who).int32(next).boolean(clear));
}

ReplyBytes TienLenTableTest::readyReply(int32_t who, bool ready)
{
    return std::move(ReplyBytes(LobbyCommand::SC_SOMEONE_READY).int32(who).boolean(ready));
}

ReplyBytes TienLenTableTest::finishReply(int32_t who, int8_t position, int32_t exp)
{
    return std::move(
        ReplyBytes(TienLenMessageHandler::SC_FINISH).byte(kRoom).byte(kBoard).int32(who).byte(position).int32(0).int32(exp));
}

ReplyBytes TienLenTableTest::bonusReply(int32_t who, int32_t money, const std::string& line)
{
    return std::move(ReplyBytes(LobbyCommand::SC_BONUS_MONEY).byte(kRoom).byte(kBoard).int32(who).int32(money).utf(line));
}

ReplyBytes TienLenTableTest::stopReply()
{
    return std::move(ReplyBytes(TienLenMessageHandler::SC_STOP_GAME).byte(kRoom).byte(kBoard));
}

ReplyBytes TienLenTableTest::stopReplyShowing(int32_t who, const Ids& cards)
{
    ReplyBytes reply = stopReply();
    reply.int32(who).byte(static_cast<int8_t>(cards.size()));
    for (uint8_t id : cards)
        reply.byte(static_cast<int8_t>(id));
    return reply;
}

ReplyBytes TienLenTableTest::forceFinishReply(int32_t owner, const Ids& cards)
{
    ReplyBytes reply(TienLenMessageHandler::SC_FORCE_FINISH);
    reply.byte(kRoom).byte(kBoard).int32(owner);
    for (uint8_t id : cards)
        reply.byte(static_cast<int8_t>(id));
    return reply;
}

TienLenTableTest::Ids TienLenTableTest::handIds() const
{
    Ids ids;
    for (const auto& card : table->myHand())
        ids.push_back(static_cast<uint8_t>(card->cardID()));
    return ids;
}

std::shared_ptr<CardView> TienLenTableTest::handCard(size_t index) const
{
    const auto hand = table->myHand();
    EXPECT_LT(index, hand.size());
    return index < hand.size() ? hand[index] : nullptr;
}

platform::Point TienLenTableTest::onScreen(platform::Point inView) const
{
    const platform::Rect bounds = table->view().bounds();
    const platform::Point centre = testing_support::UiDriver::centreOf(table->view());
    return { centre.x - bounds.size.width / 2 + inView.x, centre.y - bounds.size.height / 2 + inView.y };
}

void TienLenTableTest::tapCard(size_t index)
{
    auto card = handCard(index);
    ASSERT_TRUE(card);
    // The visible strip of a squeezed card is its left part.
    const platform::Rect frame = card->frame();
    driver.tapAt(onScreen({ frame.origin.x + 10, frame.origin.y + frame.size.height / 2 }));
    driver.advance(0.2);
}

std::string TienLenTableTest::mainTitle() const
{
    return table->btnStart()->titleForState(platform::ControlStates::Normal).value_or("");
}

bool TienLenTableTest::mainButtonShown() const { return !table->btnStart()->isHidden(); }

void TienLenTableTest::tapMainButton()
{
    driver.tap(*table->btnStart());
    driver.runUntilIdle();
}

std::string TienLenTableTest::bubbleText(int32_t bubble) const
{
    auto chat = table->chatBubble(bubble);
    if (!chat || chat->subviews().empty())
        return {};
    auto label = std::dynamic_pointer_cast<CustomLabel>(chat->subviews().front());
    return label ? label->text() : std::string {};
}

bool TienLenTableTest::bubbleShown(int32_t bubble) const
{
    auto chat = table->chatBubble(bubble);
    return chat && !chat->isHidden();
}

void TienLenTableTest::waitForDeal() { driver.advance(1.5); }

bool TienLenTableTest::bubbleSays(int32_t bubble, const std::string& line) const
{
    const std::string& pending = table->chatPlayers()[static_cast<size_t>(bubble)];
    return (bubbleShown(bubble) && bubbleText(bubble) == line) || pending.find(line) != std::string::npos;
}
