#include "sim/ptyradioserver.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr size_t kReadChunk = 4096;
constexpr size_t kPathBuffer = 128;
constexpr speed_t kLineSpeed = B9600; // what a program that asks sees; a pty itself has no speed
constexpr double kNsPerMs = 1e6;
constexpr long kNsPerSecond = 1000000000L;
constexpr double kMsPerSecond = 1000.0;
constexpr char kPoke = 'x';
// A hang-up waits until the program has taken the last answer: closing the master throws away
// whatever still sits in the program's receive queue. The kernel needs a moment to move written
// bytes into that queue, hence the settle time before the first look.
constexpr double kHangUpSettleMs = 5.0;
constexpr double kHangUpDrainMs = 500.0;
constexpr double kHangUpPollMs = 1.0;

QString systemError(const char *what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

// Raw both ways: no echo, no line editing, no CR/LF translation, no signal characters. Every
// protocol byte (0x03, 0x11, 0x13 among them) must pass untouched.
bool makeRaw(int fd)
{
    termios settings{};
    if (tcgetattr(fd, &settings) != 0)
        return false;
    cfmakeraw(&settings);
    cfsetispeed(&settings, kLineSpeed);
    cfsetospeed(&settings, kLineSpeed);
    return tcsetattr(fd, TCSANOW, &settings) == 0;
}

void closeFd(int &fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

} // namespace

PtyRadioServer::PtyRadioServer(const SimulatedRadio &radio) : m_radio(radio) {}

PtyRadioServer::~PtyRadioServer()
{
    stop();
}

Status PtyRadioServer::start()
{
    std::lock_guard lock(m_mutex);
    if (m_thread.joinable())
        return {};
    if (pipe2(m_wakePipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return Status::refused(systemError("pipe"));
    if (const Status opened = openLine(); !opened.ok()) {
        closeFd(m_wakePipe[0]);
        closeFd(m_wakePipe[1]);
        return opened;
    }
    m_startTime = std::chrono::steady_clock::now();
    m_stopping = false;
    m_running = true;
    m_thread = std::thread(&PtyRadioServer::run, this);
    return {};
}

void PtyRadioServer::stop()
{
    {
        std::lock_guard lock(m_mutex);
        if (!m_thread.joinable())
            return;
        m_stopping = true;
    }
    const ssize_t poked = ::write(m_wakePipe[1], &kPoke, 1);
    Q_UNUSED(poked); // a full pipe already wakes the thread
    m_thread.join();
    std::lock_guard lock(m_mutex);
    closeLine();
    m_outgoing.clear();
    closeFd(m_wakePipe[0]);
    closeFd(m_wakePipe[1]);
    m_running = false;
    m_logChanged.notify_all();
}

bool PtyRadioServer::isRunning() const
{
    std::lock_guard lock(m_mutex);
    return m_running;
}

QString PtyRadioServer::devicePath() const
{
    std::lock_guard lock(m_mutex);
    return m_devicePath;
}

QByteArray PtyRadioServer::memory(quint16 address, int length) const
{
    std::lock_guard lock(m_mutex);
    return m_radio.memory(address, length);
}

quint8 PtyRadioServer::flag() const
{
    std::lock_guard lock(m_mutex);
    return m_radio.flag();
}

void PtyRadioServer::setFaults(const SimulatedRadio::Faults &faults)
{
    std::lock_guard lock(m_mutex);
    m_radio.setFaults(faults);
}

void PtyRadioServer::setWireLogLimit(qsizetype maxEntries)
{
    std::lock_guard lock(m_mutex);
    m_logLimit = maxEntries;
    if (m_logLimit >= 0 && m_log.size() > m_logLimit)
        m_log.remove(0, m_log.size() - m_logLimit);
}

QList<PtyRadioServer::WireEntry> PtyRadioServer::wireLog() const
{
    std::lock_guard lock(m_mutex);
    return m_log;
}

QByteArray PtyRadioServer::loggedBytes(WireEntry::Kind kind) const
{
    std::lock_guard lock(m_mutex);
    QByteArray bytes;
    for (const WireEntry &entry : m_log) {
        if (entry.kind == kind)
            bytes += entry.bytes;
    }
    return bytes;
}

void PtyRadioServer::clearWireLog()
{
    std::lock_guard lock(m_mutex);
    m_log.clear();
    m_bytesToRadio = 0;
}

bool PtyRadioServer::waitForBytesToRadio(qsizetype count, int timeoutMs) const
{
    std::unique_lock lock(m_mutex);
    return m_logChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                 [&] { return m_bytesToRadio >= count; });
}

bool PtyRadioServer::waitUntilQuiet(int timeoutMs) const
{
    std::unique_lock lock(m_mutex);
    return m_logChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                 [&] { return m_outgoing.empty(); });
}

void PtyRadioServer::setObserver(Observer observer)
{
    std::lock_guard lock(m_mutex);
    m_observer = std::move(observer);
}

Status PtyRadioServer::openLine()
{
    int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0)
        return Status::refused(systemError("posix_openpt"));
    char path[kPathBuffer] = {};
    if (grantpt(master) != 0 || unlockpt(master) != 0 || ptsname_r(master, path, sizeof path) != 0) {
        const Status failed = Status::refused(systemError("pseudo-terminal"));
        closeFd(master);
        return failed;
    }
    const int flags = fcntl(master, F_GETFL);
    int slave = ::open(path, O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (flags < 0 || fcntl(master, F_SETFL, flags | O_NONBLOCK) != 0 || slave < 0) {
        const Status failed = Status::refused(systemError(path));
        closeFd(master);
        closeFd(slave);
        return failed;
    }
    // The slave's settings are what a program finds when it opens the port, and what QSerialPort
    // puts back when it closes it.
    if (!makeRaw(slave) || !makeRaw(master)) {
        const Status failed = Status::refused(systemError("termios"));
        closeFd(master);
        closeFd(slave);
        return failed;
    }
    m_masterFd = master;
    m_slaveFd = slave;
    m_devicePath = QString::fromLocal8Bit(path);
    return {};
}

void PtyRadioServer::closeLine()
{
    // The master first: the program's end then sees the hang-up even while we still hold the slave.
    closeFd(m_masterFd);
    closeFd(m_slaveFd);
}

double PtyRadioServer::nowMs() const
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_startTime).count();
}

double PtyRadioServer::nextDueMs() const
{
    return m_outgoing.empty() ? -1.0 : m_outgoing.front().dueMs;
}

void PtyRadioServer::run()
{
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        // Only this thread opens and closes the line while it runs, so the descriptors are stable
        // across the unlocked wait.
        pollfd fds[] = {{m_masterFd, POLLIN, 0}, {m_wakePipe[0], POLLIN, 0}};
        const double dueMs = nextDueMs();
        timespec timeout{};
        timespec *wait = nullptr;
        if (dueMs >= 0) {
            const double waitMs = std::max(0.0, dueMs - nowMs());
            timeout.tv_sec = static_cast<time_t>(waitMs / kMsPerSecond);
            timeout.tv_nsec =
                std::min(kNsPerSecond - 1,
                         static_cast<long>((waitMs - double(timeout.tv_sec) * kMsPerSecond) * kNsPerMs));
            wait = &timeout;
        }
        lock.unlock();
        const int ready = ppoll(fds, std::size(fds), wait, nullptr);
        lock.lock();
        if (m_stopping)
            break;
        std::vector<WireEntry> fresh;
        if (ready > 0 && (fds[0].revents & POLLIN))
            readFromProgram(fresh);
        writeDueBytes(fresh);
        m_logChanged.notify_all();
        if (!fresh.empty() && m_observer) {
            const Observer observer = m_observer;
            lock.unlock();
            for (const WireEntry &entry : fresh)
                observer(entry);
            lock.lock();
        }
        if (!m_running)
            break;
    }
}

void PtyRadioServer::readFromProgram(std::vector<WireEntry> &fresh)
{
    char buffer[kReadChunk];
    const ssize_t count = ::read(m_masterFd, buffer, sizeof buffer);
    if (count <= 0)
        return; // EAGAIN, or EIO while nobody holds the slave (we do, but stay calm if not)
    const QByteArray bytes(buffer, count);
    const double now = nowMs();
    appendLog(WireEntry::Kind::ToRadio, bytes, fresh);
    schedule(m_radio.receive(bytes, now));
}

void PtyRadioServer::schedule(const QList<SimulatedRadio::Reply> &replies)
{
    const double byteMs = m_radio.timing().byteMs;
    for (const SimulatedRadio::Reply &reply : replies) {
        // A byte is handed to the program when its stop bit would have arrived.
        for (qsizetype i = 0; i < reply.bytes.size(); ++i)
            m_outgoing.push_back({reply.startMs + double(i + 1) * byteMs, reply.bytes[i], true});
        if (reply.hangUp) {
            const double doneMs = m_radio.doneMs(reply);
            m_outgoing.push_back({doneMs + kHangUpSettleMs, 0, false, doneMs + kHangUpDrainMs});
        }
    }
}

void PtyRadioServer::writeDueBytes(std::vector<WireEntry> &fresh)
{
    const double now = nowMs();
    QByteArray chunk;
    bool hangUp = false;
    while (!m_outgoing.empty() && m_outgoing.front().dueMs <= now && !hangUp) {
        Outgoing &next = m_outgoing.front();
        if (!next.hasByte && now < next.giveUpMs && programHasUnreadBytes()) {
            next.dueMs = now + kHangUpPollMs;
            break;
        }
        if (next.hasByte)
            chunk.append(next.byte);
        else
            hangUp = true;
        m_outgoing.pop_front();
    }
    if (!chunk.isEmpty()) {
        // Bytes the pseudo-terminal will not take now are lost, as on a cable nobody listens to.
        const ssize_t written = ::write(m_masterFd, chunk.constData(), size_t(chunk.size()));
        if (written > 0)
            appendLog(WireEntry::Kind::FromRadio, chunk.left(written), fresh);
    }
    if (!hangUp)
        return;
    closeLine();
    m_outgoing.clear();
    m_radio.dropLine();
    appendLog(WireEntry::Kind::LineClosed, {}, fresh);
    if (const Status opened = openLine(); opened.ok()) {
        appendLog(WireEntry::Kind::LineOpened, m_devicePath.toLocal8Bit(), fresh);
    } else {
        qWarning("radioprog-sim: cannot open a new line after the hang-up: %s", qPrintable(opened.error));
        m_running = false;
    }
}

bool PtyRadioServer::programHasUnreadBytes() const
{
    int waiting = 0;
    return ioctl(m_slaveFd, FIONREAD, &waiting) == 0 && waiting > 0;
}

void PtyRadioServer::appendLog(WireEntry::Kind kind, QByteArray bytes, std::vector<WireEntry> &fresh)
{
    if (kind == WireEntry::Kind::ToRadio)
        m_bytesToRadio += bytes.size();
    WireEntry entry{kind, nowMs(), std::move(bytes)};
    if (m_logLimit != 0)
        m_log.append(entry);
    if (m_logLimit > 0 && m_log.size() > m_logLimit)
        m_log.remove(0, m_log.size() - m_logLimit);
    fresh.push_back(std::move(entry));
}
