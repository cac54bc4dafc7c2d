// The main window opens inside the screen: the size rule over a table of screens, and the real
// window on a 1600 x 1000 screen at 150 %, which leaves the program some 1066 x 666 pixels.
#include "editor/channelgrid.h"
#include "editor/mainwindow.h"
#include "editor/windowfit.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

class TestWindowFit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("radioprog-tests"));
        QSettings().clear();
    }

    void fittedSize_data()
    {
        QTest::addColumn<QSize>("wanted");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("fitted");
        QTest::newRow("room enough") << QSize(1180, 680) << QRect(0, 0, 1920, 1040) << QSize(1180, 680);
        QTest::newRow("laptop, task bar below")
            << QSize(1330, 760) << QRect(0, 0, 1366, 738) << QSize(1330, 690);
        QTest::newRow("1600x1000 at 150 %") << QSize(1180, 680) << QRect(0, 0, 1066, 666) << QSize(1050, 618);
        QTest::newRow("second screen, panel on the left")
            << QSize(1400, 700) << QRect(1986, 0, 1214, 1200) << QSize(1198, 700);
        QTest::newRow("exactly the room") << QSize(1184, 632) << QRect(0, 0, 1200, 680) << QSize(1184, 632);
    }
    void fittedSize()
    {
        QFETCH(QSize, wanted);
        QFETCH(QRect, available);
        QFETCH(QSize, fitted);
        QCOMPARE(fittedWindowSize(wanted, available), fitted);
    }

    void opensInsideAScaledScreen()
    {
        QScreen *screen = QGuiApplication::primaryScreen();
        QCOMPARE(screen->devicePixelRatio(), 1.5);
        QVERIFY(screen->geometry().width() <= 1067); // the 1600 x 1000 screen, in the program's pixels
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect available = screen->availableGeometry();
        QVERIFY2(available.contains(window.frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(window.frameGeometry().x())
                                .arg(window.frameGeometry().y())
                                .arg(window.frameGeometry().width())
                                .arg(window.frameGeometry().height())));
        // The pages built on first showing do not widen the window beyond the screen either.
        auto *pages = window.findChild<QTabWidget *>(QStringLiteral("pageTabs"));
        QVERIFY(pages);
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            // The new page's size reaches the window through a few rounds of layout requests.
            for (int round = 0; round < 5; ++round)
                QCoreApplication::processEvents();
            QVERIFY2(available.contains(window.frameGeometry()), qPrintable(pages->tabText(page)));
        }
    }

    void allColumnsShowOnALaptopScreen()
    {
#ifdef Q_OS_WIN
        // The widths come from the fonts, and Wine has none of Windows' own.
        if (GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version"))
            QSKIP("Wine's fonts are wider than Windows' own: this measures nothing of Windows");
#endif
        // A 1366-pixel-wide screen: the window as wide as it opens there shows every column.
        MainWindow window;
        window.resize(fittedWindowSize(window.sizeHint(), QRect(0, 0, 1366, 738)));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.grid()->horizontalScrollBar()->maximum(), 0);
    }
};

int main(int argc, char *argv[])
{
    // The platform reads its screens before the application starts.
    QTemporaryDir dir;
    QFile screens(dir.filePath(QStringLiteral("screens.json")));
    if (!dir.isValid() || !screens.open(QIODevice::WriteOnly) ||
        screens.write(R"({"screens": [{"name": "S", "x": 0, "y": 0, "width": 1600, "height": 1000,
                          "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") < 0)
        return 1;
    screens.close();
    // Named from the folder it is in while the platform starts: the platform's options are split
    // at colons, and a Windows path has one after its drive letter.
    const QString workingFolder = QDir::currentPath();
    if (!QDir::setCurrent(dir.path()))
        return 1;
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=screens.json");
    qputenv("QT_SCALE_FACTOR", "1.5");
    QApplication app(argc, argv);
    QDir::setCurrent(workingFolder);
    TestWindowFit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowfit.moc"
