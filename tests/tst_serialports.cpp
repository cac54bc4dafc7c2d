// What the serial port code makes of what the system says: the Win32 error numbers of a port (the
// Windows transport is told apart by them; they are plain numbers, so that this runs everywhere),
// the adapters known for trouble, and the adapter names Windows gives.
#include "link/serialports.h"
#include "link/win32serialerrors.h"

#include <QTest>

using namespace Win32SerialErrors;
using Status = Transport::OpenStatus;
using Fault = Transport::LineFault;

class TestSerialPorts : public QObject {
    Q_OBJECT
private slots:
    // A port that is not there, one another program holds, and a name that opened but is no
    // serial port each get their own message; anything else the system's words.
    void win32OpenErrors_data()
    {
        QTest::addColumn<OpenStep>("step");
        QTest::addColumn<unsigned long>("error");
        QTest::addColumn<Status>("status");
        QTest::newRow("COM9 with nothing plugged in")
            << OpenStep::OpenName << kFileNotFound << Status::NotFound;
        QTest::newRow("a name that is no device") << OpenStep::OpenName << kPathNotFound << Status::NotFound;
        QTest::newRow("a name with a slash") << OpenStep::OpenName << kInvalidName << Status::NotFound;
        QTest::newRow("an adapter pulled as it opens")
            << OpenStep::OpenName << kDeviceRemoved << Status::NotFound;
        // Windows answers "access denied" for a COM port another program has open.
        QTest::newRow("held by another program") << OpenStep::OpenName << kAccessDenied << Status::InUse;
        QTest::newRow("shared the wrong way") << OpenStep::OpenName << kSharingViolation << Status::InUse;
        QTest::newRow("a failing driver") << OpenStep::OpenName << kGenFailure << Status::Failed;
        QTest::newRow("NUL takes no line settings")
            << OpenStep::Configure << kInvalidHandle << Status::NotSerial;
        QTest::newRow("a printer port") << OpenStep::Configure << kInvalidFunction << Status::NotSerial;
        QTest::newRow("a driver without serial calls")
            << OpenStep::Configure << kNotSupported << Status::NotSerial;
        // Once the name opened, the port is there and this program holds it: a later refusal is
        // no other program's doing.
        QTest::newRow("refused while configured") << OpenStep::Configure << kAccessDenied << Status::Failed;
        QTest::newRow("gone while configured") << OpenStep::Configure << kFileNotFound << Status::Failed;
    }
    void win32OpenErrors()
    {
        QFETCH(OpenStep, step);
        QFETCH(unsigned long, error);
        QFETCH(Status, status);
        QCOMPARE(classifyOpenError(step, error), status);
    }

    // A pulled USB cable shows as one of several errors, depending on the adapter's driver; whether
    // the port is still there tells an unplugged cable from a failing one.
    void win32LineFaults_data()
    {
        QTest::addColumn<unsigned long>("error");
        QTest::addColumn<bool>("portThere");
        QTest::addColumn<Fault>("fault");
        QTest::newRow("usbser: bad command, port gone") << kBadCommand << false << Fault::Gone;
        QTest::newRow("bad command, port still there") << kBadCommand << true << Fault::IoError;
        QTest::newRow("device removed") << kDeviceRemoved << true << Fault::Gone;
        QTest::newRow("device not connected") << kDeviceNotConnected << true << Fault::Gone;
        QTest::newRow("general failure") << kGenFailure << true << Fault::IoError;
        QTest::newRow("operation aborted") << kOperationAborted << true << Fault::IoError;
        QTest::newRow("Prolific: access denied once pulled") << kAccessDenied << true << Fault::IoError;
        QTest::newRow("the far end closed") << kBrokenPipe << true << Fault::HungUp;
        QTest::newRow("anything else") << 8UL << true << Fault::Other;
        QTest::newRow("anything else, port gone") << 8UL << false << Fault::Gone;
    }
    void win32LineFaults()
    {
        QFETCH(unsigned long, error);
        QFETCH(bool, portThere);
        QFETCH(Fault, fault);
        QCOMPARE(classifyLineFault(error, portThere), fault);
    }

    // Each warning names the trouble in the words of the system it happens on; a sound adapter,
    // or the trouble of another system, gets none.
    void adapterWarnings_data()
    {
        using SerialPorts::System;
        QTest::addColumn<quint16>("vendor");
        QTest::addColumn<quint16>("product");
        QTest::addColumn<System>("system");
        QTest::addColumn<QString>("says"); // "" for no warning
        QTest::newRow("PL2303 on Windows")
            << quint16(0x067b) << quint16(0x2303) << System::Windows << QStringLiteral("(Code 10)");
        QTest::newRow("PL2303 on Linux") << quint16(0x067b) << quint16(0x2303) << System::Linux << QString();
        QTest::newRow("Prolific's newer chip")
            << quint16(0x067b) << quint16(0x23a3) << System::Windows << QString();
        QTest::newRow("bricked FTDI on Windows")
            << quint16(0x0403) << quint16(0x0000) << System::Windows << QStringLiteral("back to 6001");
        QTest::newRow("bricked FTDI on Linux")
            << quint16(0x0403) << quint16(0x0000) << System::Linux << QStringLiteral("ft232r_prog");
        QTest::newRow("FTDI FT232R") << quint16(0x0403) << quint16(0x6001) << System::Windows << QString();
        QTest::newRow("FTDI FT232R on Linux")
            << quint16(0x0403) << quint16(0x6001) << System::Linux << QString();
        QTest::newRow("CH340 on Linux")
            << quint16(0x1a86) << quint16(0x7523) << System::Linux << QStringLiteral("brltty");
        QTest::newRow("CH340 on Windows")
            << quint16(0x1a86) << quint16(0x7523) << System::Windows << QString();
        QTest::newRow("a product id of another maker")
            << quint16(0x10c4) << quint16(0x2303) << System::Windows << QString();
    }
    void adapterWarnings()
    {
        QFETCH(quint16, vendor);
        QFETCH(quint16, product);
        QFETCH(SerialPorts::System, system);
        QFETCH(QString, says);
        const QString warning = SerialPorts::adapterWarning(vendor, product, system);
        if (says.isEmpty())
            QCOMPARE(warning, QString());
        else
            QVERIFY2(warning.contains(says), qPrintable(warning));
    }

    // Windows names a port's adapter with the port appended; the list shows the port once.
    void adapterNamesFromWindows_data()
    {
        QTest::addColumn<QString>("friendlyName");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("adapter");
        QTest::newRow("Prolific") << QStringLiteral("Prolific USB-to-Serial Comm Port (COM3)")
                                  << QStringLiteral("COM3")
                                  << QStringLiteral("Prolific USB-to-Serial Comm Port");
        QTest::newRow("two-digit port") << QStringLiteral("USB Serial Port (COM12)")
                                        << QStringLiteral("COM12") << QStringLiteral("USB Serial Port");
        QTest::newRow("lower case") << QStringLiteral("Communications Port (com1)") << QStringLiteral("COM1")
                                    << QStringLiteral("Communications Port");
        QTest::newRow("another port's number kept")
            << QStringLiteral("Bluetooth link (COM30)") << QStringLiteral("COM3")
            << QStringLiteral("Bluetooth link (COM30)");
        QTest::newRow("no port in the name")
            << QStringLiteral("Silicon Labs CP210x") << QStringLiteral("COM4")
            << QStringLiteral("Silicon Labs CP210x");
        QTest::newRow("nothing known") << QString() << QStringLiteral("COM4") << QString();
    }
    void adapterNamesFromWindows()
    {
        QFETCH(QString, friendlyName);
        QFETCH(QString, port);
        QFETCH(QString, adapter);
        QCOMPARE(SerialPorts::adapterName(friendlyName, port), adapter);
    }

    // What Linux says of an adapter, in one name: its maker once, its USB ids as lsusb writes them.
    void adapterNamesFromLinux_data()
    {
        QTest::addColumn<QString>("maker");
        QTest::addColumn<QString>("product");
        QTest::addColumn<bool>("usb");
        QTest::addColumn<quint16>("vendor");
        QTest::addColumn<quint16>("productId");
        QTest::addColumn<QString>("name");
        QTest::newRow("FTDI") << QStringLiteral("FTDI") << QStringLiteral("FT232R USB UART") << true
                              << quint16(0x0403) << quint16(0x6001)
                              << QStringLiteral("FTDI FT232R USB UART (0403:6001)");
        QTest::newRow("maker in the product's name")
            << QStringLiteral("Prolific") << QStringLiteral("Prolific USB-Serial Controller") << true
            << quint16(0x067b) << quint16(0x2303)
            << QStringLiteral("Prolific USB-Serial Controller (067b:2303)");
        QTest::newRow("ids alone") << QString() << QString() << true << quint16(0x1a86) << quint16(0x7523)
                                   << QStringLiteral("1a86:7523");
        QTest::newRow("a port on the board")
            << QString() << QString() << false << quint16(0) << quint16(0) << QString();
    }
    void adapterNamesFromLinux()
    {
        QFETCH(QString, maker);
        QFETCH(QString, product);
        QFETCH(bool, usb);
        QFETCH(quint16, vendor);
        QFETCH(quint16, productId);
        QFETCH(QString, name);
        QCOMPARE(SerialPorts::describeAdapter(maker, product, usb, vendor, productId), name);
    }

    void usbIdsFromWindows_data()
    {
        QTest::addColumn<QString>("hardwareId");
        QTest::addColumn<bool>("found");
        QTest::addColumn<quint16>("vendor");
        QTest::addColumn<quint16>("product");
        QTest::newRow("USB") << QStringLiteral("USB\\VID_067B&PID_2303&REV_0300") << true << quint16(0x067b)
                             << quint16(0x2303);
        QTest::newRow("FTDI's own bus") << QStringLiteral("FTDIBUS\\COMPORT&VID_0403&PID_0000") << true
                                        << quint16(0x0403) << quint16(0x0000);
        QTest::newRow("lower case") << QStringLiteral("usb\\vid_1a86&pid_7523") << true << quint16(0x1a86)
                                    << quint16(0x7523);
        QTest::newRow("a port on the board")
            << QStringLiteral("ACPI\\PNP0501") << false << quint16(0) << quint16(0);
    }
    void usbIdsFromWindows()
    {
        QFETCH(QString, hardwareId);
        QFETCH(bool, found);
        QFETCH(quint16, vendor);
        QFETCH(quint16, product);
        quint16 vendorId = 0;
        quint16 productId = 0;
        QCOMPARE(SerialPorts::usbIds(hardwareId, &vendorId, &productId), found);
        QCOMPARE(vendorId, vendor);
        QCOMPARE(productId, product);
    }

    // A port typed by hand and remembered is chosen again at the next start while it is there:
    // a device path that exists, or on Windows a COM name the system knows (no file of that name).
    void portsThatAreThereUnlisted_data()
    {
        QTest::addColumn<QString>("port");
        QTest::addColumn<bool>("present");
        QTest::newRow("nothing") << QString() << false;
#ifdef Q_OS_WIN
        // A Wine prefix and every Windows machine know COM1; nothing has COM250.
        QTest::newRow("COM1") << QStringLiteral("COM1") << true;
        QTest::newRow("COM1 as Win32 writes it") << QStringLiteral("\\\\.\\COM1") << true;
        QTest::newRow("COM250") << QStringLiteral("COM250") << false;
#else
        QTest::newRow("a device") << QStringLiteral("/dev/null") << true;
        QTest::newRow("a pseudo-terminal gone") << QStringLiteral("/dev/pts/9999") << false;
#endif
    }
    void portsThatAreThereUnlisted()
    {
        QFETCH(QString, port);
        QFETCH(bool, present);
        QCOMPARE(SerialPorts::isPresent(port), present);
    }
};

QTEST_GUILESS_MAIN(TestSerialPorts)
#include "tst_serialports.moc"
