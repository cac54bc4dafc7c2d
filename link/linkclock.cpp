/*
 * Supplies the process-wide steady clock: a monotonic timer started when system() is first called,
 * whose sleep blocks the calling thread and ignores non-positive durations.
 */
#include "link/linkclock.h"

#include <QElapsedTimer>
#include <QThread>

namespace {

class SystemClock final : public LinkClock {
public:
    SystemClock() { m_timer.start(); }
    qint64 nowMs() const override { return m_timer.elapsed(); }
    void sleep(int ms) override
    {
        if (ms > 0)
            QThread::msleep(static_cast<unsigned long>(ms));
    }

private:
    QElapsedTimer m_timer;
};

} // namespace

LinkClock &LinkClock::system()
{
    static SystemClock clock;
    return clock;
}
