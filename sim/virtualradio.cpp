/*
 * Serves a SimulatedRadio behind a PtyRadioServer, started on the first devicePath() call with
 * memory loaded from the .dat file. save() and the destructor write that memory back to the file.
 */
#include "sim/virtualradio.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString VirtualRadio::portLabel()
{
    return QCoreApplication::translate("VirtualRadio", "Virtual radio");
}

QString VirtualRadio::defaultMemoryFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/virtual-radio.dat");
}

VirtualRadio::VirtualRadio(const QString &memoryFile, const SimulatedRadio::Timing &timing)
    : m_memoryFile(memoryFile), m_timing(timing)
{
}

VirtualRadio::~VirtualRadio()
{
    // Saves only when a server was started, and before stopping it, while the radio's memory is
    // still reachable.
    if (m_server) {
        save();
        m_server->stop();
    }
}

Result<QString> VirtualRadio::devicePath()
{
    if (!m_server) {
        SimulatedRadio radio(m_timing);
        if (QFileInfo::exists(m_memoryFile))
            (void)radio.loadDatFile(m_memoryFile); // a damaged file leaves an erased radio
        auto server = std::make_unique<PtyRadioServer>(radio);
        // On failure m_server stays empty, so the next call tries again.
        if (const Status started = server->start(); !started.ok())
            return Result<QString>::refused(started.error);
        m_server = std::move(server);
    }
    return {m_server->devicePath()};
}

void VirtualRadio::save()
{
    if (!m_server)
        return;
    // Creates the data folder first so that saveDatFile can write there on first use.
    QDir().mkpath(QFileInfo(m_memoryFile).absolutePath());
    m_server->withRadio([this](SimulatedRadio &radio) { return radio.saveDatFile(m_memoryFile); });
}
