#pragma once

#include "editor/portprovider.h"
#include "sim/simulatedradio.h"

#include <memory>

class VirtualRadio;

// Puts the Virtual radio in the window's port list: a simulated radio in this process, so that every
// command can be tried without a cable. It starts the first time it is used and keeps its memory
// after every command.
class VirtualRadioPort : public PortProvider {
public:
    // timing: the Virtual radio's line, 9600 baud unless a test wants no time spent on it.
    explicit VirtualRadioPort(const SimulatedRadio::Timing &timing = SimulatedRadio::Timing{});
    ~VirtualRadioPort() override;

    QStringList labels() const override;
    QString description(const QString &label) const override;
    Result<QString> devicePath(const QString &label) override;
    void transferFinished() override;

private:
    SimulatedRadio::Timing m_timing;
    std::unique_ptr<VirtualRadio> m_radio;
};
