/*
 * Keeps the kind a button offers, routes taps by it and runs the blink as a chain of delayed
 * steps. show() and showClock() change only kind and title; the running chain notices the new kind
 * at its next step.
 */
#include "games/common/ui/StartButton.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

void StartButton::show(Kind kind, const std::string& title, int32_t ownKind)
{
    m_kind = kind;
    m_ownKind = ownKind;
    if (m_button)
        m_button->setTitle(title);
}

void StartButton::showClock(const std::string& text)
{
    m_kind = Kind::Clock;
    m_ownKind = kNoOwnKind;
    if (m_button)
        m_button->setTitle(text);
}

void StartButton::tap(bool owner, const Taps& taps) const
{
    switch (m_kind) {
    case Kind::Start:
        if (owner)
            taps.start();
        break;
    case Kind::Ready:
    case Kind::Unready: taps.ready(); break;
    case Kind::Continue: taps.carryOn(); break;
    default: break;
    }
}

void StartButton::restartBlink()
{
    // Drops the pending step first, or two chains would swap the pictures side by side.
    m_calls.cancel("blink");
    blinkStep();
}

void StartButton::blinkStep()
{
    if (!m_button)
        return;
    const std::string rest = ownName(kRestPicture);
    // A kind that does not blink ends the chain here: the rest picture is drawn and no further
    // step is queued.
    if (!blinks(m_kind)) {
        if (m_look.restRemembered)
            m_pictureName = rest;
        m_button->setBackgroundImage(m_look.picture(rest));
        return;
    }
    // Any remembered name but the rest picture's, the initial empty one included, leads to the
    // rest picture first.
    m_pictureName = m_pictureName == rest ? ownName(kBlinkPicture) : rest;
    m_button->setBackgroundImage(m_look.picture(m_pictureName));
    m_calls.perform("blink", kBlinkSeconds, [this] { blinkStep(); });
}
