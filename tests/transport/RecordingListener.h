/*
 * Listener for tests that funnels its four callbacks into record(), which samples the MobileClient
 * singleton and appends to one list. Callbacks may arrive on other threads, so a mutex guards the
 * list, and the query methods work on copies of it.
 */
#pragma once

#include "transport/IMessageListener.h"
#include "transport/Message.h"
#include "transport/MobileClient.h"

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Records every event of the connection with the thread it arrived on and the
// connection's status and counters at that moment.
class RecordingListener : public transport::IMessageListener {
public:
    struct Event {
        std::string kind; // "ok", "fail", "disconnected" or "message"
        std::thread::id thread;
        std::int32_t status = 0;
        std::int64_t sent = 0;
        std::int64_t received = 0;
        // Stays 0, with an empty payload, for kinds other than "message".
        std::int16_t commandId = 0;
        std::vector<std::uint8_t> payload;
    };

    void onConnectionOK() override { record("ok"); }
    void onConnectionFail() override { record("fail"); }
    void onDisconnected() override { record("disconnected"); }
    void onMessage(transport::Message& message) override
    {
        // Recorded before the hook runs, so the payload is what arrived even if the hook alters
        // the message, and the hook can already find it in events().
        record("message", &message);
        std::function<void(transport::Message&)> hook;
        {
            // Copy the hook under the lock but call it after release: the mutex is not recursive,
            // so a hook calling events() or setOnMessage() would otherwise deadlock.
            std::lock_guard lock(m_mutex);
            hook = onMessageHook;
        }
        if (hook)
            hook(message);
    }

    std::vector<Event> events() const
    {
        std::lock_guard lock(m_mutex);
        return m_events;
    }
    std::vector<Event> eventsOf(const std::string& kind) const
    {
        std::vector<Event> found;
        for (auto& event : events())
            if (event.kind == kind)
                found.push_back(event);
        return found;
    }
    // Takes a fresh snapshot per call, so two calls may differ while events still arrive.
    int count(const std::string& kind) const { return static_cast<int>(eventsOf(kind).size()); }
    // Event kinds in order, messages shown by command id ("message 7").
    std::vector<std::string> kinds() const
    {
        std::vector<std::string> names;
        for (auto& event : events())
            names.push_back(event.kind == "message" ? "message " + std::to_string(event.commandId) : event.kind);
        return names;
    }
    void setOnMessage(std::function<void(transport::Message&)> hook)
    {
        std::lock_guard lock(m_mutex);
        onMessageHook = std::move(hook);
    }

private:
    void record(const std::string& kind, transport::Message* message = nullptr)
    {
        // Sampled before m_mutex is taken, so no client call runs under this lock.
        auto& client = transport::MobileClient::getInstance();
        Event event{kind, std::this_thread::get_id(), client.connectStatus(), client.countOfSentSize(),
            client.countOfGetSize(), 0, {}};
        if (message) {
            event.commandId = message->commandId();
            event.payload = message->data();
        }
        std::lock_guard lock(m_mutex);
        m_events.push_back(std::move(event));
    }

    // Guards both m_events and onMessageHook; mutable so that const queries can lock it.
    mutable std::mutex m_mutex;
    std::vector<Event> m_events;
    std::function<void(transport::Message&)> onMessageHook;
};
