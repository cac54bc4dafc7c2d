// Renders the windows offscreen into PNG files, for the README and for looking at the layout.
// Usage: radioprog-screenshots OUTPUT_FOLDER [en|zh_CN]
#include "access/aboutwindow.h"
#include "access/closedialog.h"
#include "access/helpwindow.h"
#include "access/imagefolder.h"
#include "access/loginwindow.h"
#include "access/passwordform.h"
#include "access/remarksform.h"
#include "access/userguidewindow.h"
#include "app/virtualradioport.h"
#include "codec/imageencoder.h"
#include "editor/bandmapdialog.h"
#include "editor/documentstore.h"
#include "editor/dtmfgroupdialog.h"
#include "editor/fleetdialog.h"
#include "editor/mainwindow.h"
#include "editor/plancommands.h"
#include "editor/promptdialog.h"
#include "editor/transferdialog.h"
#include "translations/language.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cstdio>
#include <iterator>

namespace {

// A small channel plan, so that the grid shows what a dealer would see.
RadioDocument demoDocument()
{
    // Starts from the startup document and fills channels 1 to 5. Channel 4 decodes nothing but
    // encodes 100.0HZ and uses the long silent and signaling texts, so the grid also shows mixed
    // and longer values.
    RadioDocument doc = RadioDocument::startup();
    struct Row {
        const char *rx, *tx, *decode, *encode, *bandwidth, *power, *scan, *lockout, *silent, *rxSig;
    };
    const Row rows[] = {
        {"438.50000", "438.50000", "0FF", "0FF", "Wide", "High", "ON", "OFF", "QT/DQT", "OFF"},
        {"439.12500", "431.52500", "67.0HZ", "67.0HZ", "Wide", "High", "ON", "OFF", "QT/DQT", "OFF"},
        {"446.00625", "446.00625", "D023N", "D023N", "Narrow", "Low", "ON", "ON", "QT/DQT", "OFF"},
        {"446.01875", "446.01875", "0FF", "100.0HZ", "Narrow", "Low", "OFF", "OFF",
         "QT/DQT and Receives signaling", "Dual audio group 1"},
        {"145.50000", "145.50000", "0FF", "0FF", "Wide", "High", "ON", "OFF", "QT/DQT", "OFF"},
    };
    // Channel rows are numbered from 1, as the Name loop below also assumes with i + 1.
    int row = 1;
    for (const Row &r : rows) {
        // Column c takes texts[c - 1], so column 1 gets the receive frequency; column 0 is not
        // touched by this loop.
        const char *texts[] = {r.rx,   r.tx,      r.decode, r.encode, r.bandwidth, r.power,
                               r.scan, r.lockout, r.silent, r.rxSig,  "OFF",       "OFF"};
        for (int c = 1; c < kRadioChannelColumnCount; ++c)
            doc.channels.setText(row, static_cast<ChannelColumn>(c), QLatin1String(texts[c - 1]));
        ++row;
    }
    // A Chinese name sits among the Latin ones, so the grid shows both scripts; fromUtf8 reads it
    // from the UTF-8 source.
    const char *const names[] = {"Shop", "Repeater North", "PMR 1", "港口调度", "Calling"};
    for (int i = 0; i < int(std::size(names)); ++i)
        doc.channels.setText(i + 1, ChannelColumn::Name, QString::fromUtf8(names[i]));
    doc.dtmfGroups[0] = QStringLiteral("123");
    doc.dtmfGroups[1] = QStringLiteral("*#0A");
    return doc;
}

// Shows the widget and lets pending events run so that it is laid out before grab() renders it. It
// prints one wrote or FAILED line per file and returns whether the PNG was saved.
bool save(QWidget *widget, const QDir &dir, const QString &name)
{
    widget->show();
    QApplication::processEvents();
    const QString path = dir.filePath(name);
    const bool ok = widget->grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("radioprog"));
    // Without an output folder nothing is rendered, and the exit code is 2 rather than the 1 used
    // for a failed file.
    if (argc < 2) {
        std::fprintf(stderr, "usage: radioprog-screenshots OUTPUT_FOLDER [en|zh_CN]\n");
        return 2;
    }
    // Only a second argument of exactly zh_CN gives Chinese; a missing argument or any other one
    // gives English.
    const bool chinese = argc > 2 && QByteArray(argv[2]) == "zh_CN";
    Language::install(&app, chinese ? Language::Choice::Chinese : Language::Choice::English);
    QDir dir(QString::fromLocal8Bit(argv[1]));
    // Creates the output folder, parents included, when it does not exist yet.
    dir.mkpath(QStringLiteral("."));

    // Each step is written as save(...) && ok, so the save still runs after an earlier failure; ok
    // only records whether every file came out.
    bool ok = true;
    MainWindow window(std::make_unique<VirtualRadioPort>());
    window.resize(1326, 700); // a 1366-pixel laptop screen: every column shows
    // The port a dealer's programming cable usually gets, not whatever this machine has.
    const QString port = QStringLiteral("/dev/ttyUSB0");
    window.portSelector()->setEditText(port);
    window.store()->replaceDocument(demoDocument(), QStringLiteral("Demo"));
    // Marked saved, so the pictures show the Demo document as unchanged.
    window.store()->markSaved();
    const char *pageFiles[] = {"main-channels.png", "main-function-options.png",
                               "main-dual-audio-groups.png"};
    // One picture per tab, named in order from pageFiles.
    for (int page = 0; page < window.pages()->count(); ++page) {
        window.pages()->setCurrentIndex(page);
        ok = save(&window, dir, QLatin1String(pageFiles[page])) && ok;
    }
    // The plan check against a customer's licence, which does not cover channel 5's frequency.
    LicenceProfile licence;
    licence.customer = QStringLiteral("Harbour Security");
    licence.number = QStringLiteral("L-2026-117");
    licence.expires = QDate(2028, 3, 31);
    // Ranges are written as the channel texts without the point, so 43850000 is 438.50000. The
    // transmit frequencies of channels 1 to 4 fall in these ranges, but channel 5 at 145.50000
    // does not. The third range also names Narrow and Low.
    licence.transmit = {{43850000, 43850000, {}, {}},
                        {43152500, 43152500, {}, {}},
                        {44600000, 44620000, QStringLiteral("Narrow"), QStringLiteral("Low")}};
    window.pages()->setCurrentIndex(0);
    window.store()->setLicence(licence);
    window.planCommands()->showProblems();
    QApplication::processEvents(); // the check runs once the edits have settled
    ok = save(&window, dir, QStringLiteral("plan-check.png")) && ok;
    window.planCommands()->showBandMap();
    // bandMap() may give no dialog; then no band-map.png is made and ok is unchanged.
    if (BandMapDialog *map = window.planCommands()->bandMap()) {
        map->resize(960, 380);
        ok = save(map, dir, QStringLiteral("band-map.png")) && ok;
        map->hide();
    }
    // The problems panel and the licence are removed, so the differences picture below shows only
    // the comparison.
    if (auto *problems = window.findChild<QDockWidget *>(QStringLiteral("problemsPanel")))
        problems->hide();
    window.store()->setLicence({});
    QApplication::processEvents();

    // Compared with a file that differs in a few values: the panel under the grid.
    RadioDocument other = demoDocument();
    // Three differences: channel 2's transmit frequency (431.52500 becomes 439.12500), channel 3's
    // power (Low to High) and the second DTMF group (*#0A to *#0B).
    other.channels.setText(2, ChannelColumn::Transmit, QStringLiteral("439.12500"));
    other.channels.setText(3, ChannelColumn::Power, QStringLiteral("High"));
    other.dtmfGroups[1] = QStringLiteral("*#0B");
    window.pages()->setCurrentIndex(0);
    window.showDifferences(DocumentDiff::compare(window.store()->document(), other),
                           QStringLiteral("repeater-plan.json"));
    ok = save(&window, dir, QStringLiteral("main-differences.png")) && ok;

    window.hide();

    FleetDialog fleet(
        {QStringLiteral("/dev/ttyUSB0"), QStringLiteral("/dev/ttyUSB1"), QStringLiteral("/dev/ttyUSB2")},
        encodeImage(demoDocument()).value);
    // Checks the first two of the three ports, so the picture shows a partial selection.
    if (auto *ports = fleet.findChild<QListWidget *>(QStringLiteral("fleetPorts"))) {
        for (int row = 0; row < 2; ++row)
            ports->item(row)->setCheckState(Qt::Checked);
    }
    ok = save(&fleet, dir, QStringLiteral("form-program-several.png")) && ok;

    DtmfGroupDialog groups(window.store());
    ok = save(&groups, dir, QStringLiteral("form2-dual-audio-group.png")) && ok;

    TransferDialog read(TransferDialog::Kind::Read);
    read.setPort(port);
    ok = save(&read, dir, QStringLiteral("form3-read.png")) && ok;
    TransferDialog write(TransferDialog::Kind::Write);
    write.setPort(port);
    ok = save(&write, dir, QStringLiteral("form4-write.png")) && ok;

    // The access windows over a fresh image folder: the default picture and company name.
    QTemporaryDir scratch;
    // The folder lies inside a temporary directory with no preset. prepare() therefore seeds it
    // with the default password, company name and picture, and nothing from this machine's own
    // image folder appears.
    ImageFolder folder(scratch.filePath(QStringLiteral("image")));
    folder.prepare();
    LoginWindow login(folder);
    // "1234" only fills the box so that its masked characters show.
    login.passwordBox()->setText(QStringLiteral("1234"));
    ok = save(&login, dir, QStringLiteral("form-login.png")) && ok;
    PasswordForm password(folder);
    // "123456" is the default password a freshly seeded folder starts with.
    password.oldPasswordBox()->setText(QStringLiteral("123456"));
    ok = save(&password, dir, QStringLiteral("form-password.png")) && ok;
    RemarksForm remarks(folder);
    ok = save(&remarks, dir, QStringLiteral("form-beizhu-remarks.png")) && ok;
    HelpWindow help;
    ok = save(&help, dir, QStringLiteral("form5-help.png")) && ok;
    AboutWindow about;
    ok = save(&about, dir, QStringLiteral("form6-about.png")) && ok;
    CloseDialog closing;
    ok = save(&closing, dir, QStringLiteral("dialog-close.png")) && ok;
    PromptDialog prompt(PromptDialog::portInUseText());
    ok = save(&prompt, dir, QStringLiteral("form7-prompt.png")) && ok;
    UserGuideWindow guide;
    ok = save(&guide, dir, QStringLiteral("user-guide.png")) && ok;
    // Exit code 0 only when every PNG was saved, else 1.
    return ok ? 0 : 1;
}
