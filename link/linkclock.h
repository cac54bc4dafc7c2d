#pragma once

#include <QtGlobal>

// The time the protocol paces itself by. A test hands the link a clock of its own, so that the
// rules about waits and giving up are tested without spending the time.
class LinkClock {
public:
    virtual ~LinkClock() = default;
    // Milliseconds on a clock that never goes back.
    virtual qint64 nowMs() const = 0;
    virtual void sleep(int ms) = 0;

    // The machine's steady clock.
    static LinkClock &system();
};
