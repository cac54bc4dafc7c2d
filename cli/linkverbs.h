#pragma once

#include "link/serialports.h"
#include "link/transport.h"

#include <QStringList>
#include <QTextStream>
#include <functional>

// The verbs that talk to a radio: ports, read, write, flag, and diff with a radio.
namespace Cli::LinkVerbs {

int ports(const QStringList &args, QTextStream &out, QTextStream &err);
int read(const QStringList &args, QTextStream &out, QTextStream &err);
int write(const QStringList &args, QTextStream &out, QTextStream &err);
int flag(const QStringList &args, QTextStream &out, QTextStream &err);
// Compares two documents, either of them a file or the radio on --port PORT.
int diff(const QStringList &args, QTextStream &out, QTextStream &err);

// Where read and written images are kept; tests point it elsewhere.
void setBackupFolder(const QString &folder);
// Where the verbs' transports come from: makeTransport unless a test hands its own (an empty
// function restores it).
void setTransportMaker(TransportMaker maker);
// Where ports lists the ports from: the system unless a test hands its own (an empty function
// restores it).
void setPortLister(std::function<QList<SerialPorts::PortInfo>()> lister);

} // namespace Cli::LinkVerbs
