#pragma once

#ifdef RADIOPROG_WITHOUT_SIM
#error "the editor takes the Virtual radio through a PortProvider; it does not include sim/"
#endif

#include "sim/ptyradioserver.h"
#include "sim/simulatedradio.h"

#include <QString>
#include <memory>

// The "Virtual radio" of the port list: the simulated radio served in this process behind a
// pseudo-terminal, so that every command runs through the real serial-port code without a cable.
// Its memory lives in a .dat file, so that a write followed by a read, even after a restart, shows
// the same channels.
class VirtualRadio {
public:
    static QString portLabel(); // "Virtual radio", the entry at the end of the port list
    static QString defaultMemoryFile();

    // timing: the line's, 9600 baud unless a test wants no time spent on the line.
    explicit VirtualRadio(const QString &memoryFile = defaultMemoryFile(),
                          const SimulatedRadio::Timing &timing = SimulatedRadio::Timing{});
    ~VirtualRadio();

    // Starts the radio when needed and gives the device to open, or why the pseudo-terminal could
    // not be had.
    Result<QString> devicePath();
    // Keeps the memory in its file; after every command that may have changed it.
    void save();

    PtyRadioServer *server() { return m_server.get(); }

private:
    QString m_memoryFile;
    SimulatedRadio::Timing m_timing;
    std::unique_ptr<PtyRadioServer> m_server;
};
