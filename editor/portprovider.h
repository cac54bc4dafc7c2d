#pragma once

#include "codec/result.h"

#include <QString>
#include <QStringList>

// Ports the program serves itself (a radio in this process, say), listed after the system's ports.
// The window asks a provider for the device behind one of its labels when a command runs on it; it
// never chooses one of these ports for the user, so that a write meant for a radio does not end in
// one of them.
class PortProvider {
public:
    virtual ~PortProvider() = default;

    // The labels for the port list, after the real ports.
    virtual QStringList labels() const = 0;
    // The port as dialogs and messages name it, saying what it is.
    virtual QString description(const QString &label) const = 0;
    // The device to open for label, or why it could not be had.
    virtual Result<QString> devicePath(const QString &label) = 0;
    // After every command on a port, which may have changed what lies behind it.
    virtual void transferFinished() = 0;
};
