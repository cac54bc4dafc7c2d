// The plan check in the window: the problems panel and the grid's marks as the plan is edited, the
// questions before a write, the licence profile through Save and Open, and the band map.
#include "accessfixtures.h"
#include "codec/documentrules.h"
#include "codec/frequencytext.h"
#include "editor/bandmapdialog.h"
#include "editor/channelgrid.h"
#include "editor/channeltablemodel.h"
#include "editor/documentstore.h"
#include "editor/fleetdialog.h"
#include "editor/licencedialog.h"
#include "editor/mainwindow.h"
#include "editor/planchecker.h"
#include "editor/plancommands.h"
#include "editor/problemspanel.h"
#include "editor/transferdialog.h"
#include "files/licencefile.h"
#include "sheet/bandmap.h"
#include "simulatedtransport.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QUndoStack>

namespace {

using C = ChannelColumn;
using AccessFixtures::Answer;

// Zoom rows are given in these counts; the 10 kHz floor there is 1000 counts.
constexpr quint64 kMHz = Frequency::kCountsPerMHz;

// A licence for 446.0 to 446.2 MHz, narrow channels and low power.
LicenceProfile pmrLicence()
{
    LicenceProfile licence;
    licence.customer = QStringLiteral("Acme");
    licence.number = QStringLiteral("L-1234");
    // Expiry set far ahead, so checks that run on the real day never report it ended.
    licence.expires = QDate(2099, 6, 30);
    // 446.0 to 446.2 MHz in 10 Hz counts: 44600000 to 44620000.
    licence.transmit << LicenceRange{446 * 100000, 446 * 100000 + 20000, QStringLiteral("Narrow"),
                                     QStringLiteral("Low")};
    return licence;
}

// A channel as the window fills it when a frequency is typed: the defaults in every option.
void setChannel(RadioDocument &doc, int row, const QString &receive, const QString &transmit)
{
    doc.channels.setText(row, C::Receive, receive);
    doc.channels.setText(row, C::Transmit, transmit);
    // Defaults are filled only after both frequencies are in place.
    DocumentRules::fillChannelDefaults(doc.channels, row);
    // Set, so that no note on them shows among the findings.
    for (const C column : {C::SilentMode, C::RxSignaling, C::TxStartSignaling, C::TxEndSignaling})
        doc.channels.setText(row, column, OptionLists::channelColumn(column).entries.first());
    // Narrow and Low match the licence's limits, so a channel inside its range raises nothing.
    doc.channels.setText(row, C::Bandwidth, QStringLiteral("Narrow"));
    doc.channels.setText(row, C::Power, QStringLiteral("Low"));
}

// The plans a write is tried with: all within the licence; one channel off the channel steps (a
// warning); one transmitting outside the licence (an error).
enum class Plan { Clean, Warning, Error };

RadioDocument planOf(Plan plan)
{
    RadioDocument doc = RadioDocument::cleared();
    // 446.00625 lies on the 6.25 kHz step and inside the licence.
    setChannel(doc, 1, QStringLiteral("446.00625"), QStringLiteral("446.00625"));
    if (plan == Plan::Warning)
        setChannel(doc, 2, QStringLiteral("446.10100"), QStringLiteral("446.10100"));
    if (plan == Plan::Error)
        setChannel(doc, 2, QStringLiteral("450.00000"), QStringLiteral("450.00000"));
    return doc;
}

// The window over a plan and the licence, writing to the simulated radio on the test's clock.
struct PlanWindow {
    // Fast timing and a virtual clock keep the simulated write short.
    SimulatedRadio radio{SimulatedRadio::Timing::fast()};
    VirtualClock clock;
    MainWindow window;
    // Raised by the maker, so a test can tell whether a write got as far as opening a transport.
    int transportsMade = 0;

    explicit PlanWindow(Plan plan)
    {
        window.store()->replaceDocument(planOf(plan), QStringLiteral("fixture"));
        window.store()->setLicence(pmrLicence());
        // Every transport the radio commands open talks to this one simulated radio on this clock;
        // the port name is ignored.
        window.radioCommands()->setTransportMaker([this](const QString &) {
            ++transportsMade;
            return std::make_unique<SimulatedTransport>(radio, clock);
        });
        // Any port text will do, since the maker above never looks at it.
        window.portSelector()->setEditText(QStringLiteral("fake0"));
    }
    PlanCommands *plan() const { return window.planCommands(); }
};

// Confirms the write dialog, the last question before the transfer begins.
Answer pressSure()
{
    return {QStringLiteral("writeDialog"), [](QWidget *w) {
                qobject_cast<TransferDialog *>(w)->sureButton()->click();
            }};
}

// Types reason into the override dialog (OK must wait for one that is not blank) and writes.
Answer giveReason(const QString &reason)
{
    return {QStringLiteral("overrideDialog"), [reason](QWidget *w) {
                auto *edit = w->findChild<QLineEdit *>(QStringLiteral("overrideReasonEdit"));
                auto *write = w->findChild<QPushButton *>(QStringLiteral("writeAnywayButton"));
                QVERIFY(edit && write);
                // OK starts disabled, and spaces alone must not enable it.
                QVERIFY(!write->isEnabled());
                QTest::keyClicks(edit, QStringLiteral("   "));
                QVERIFY(!write->isEnabled());
                // Cleared so the spaces do not become part of the reason; writeAsksFirst compares
                // the reason exactly.
                edit->clear();
                QTest::keyClicks(edit, reason);
                QVERIFY(write->isEnabled());
                write->click();
            }};
}

QStringList metNames(const QList<AccessFixtures::Met> &met)
{
    return AccessFixtures::namesOf(met);
}

QTreeWidget *problemsList(PlanWindow &pw)
{
    // Opens the problems panel first, then returns the tree the panel fills.
    pw.plan()->showProblems();
    return pw.plan()->problemsPanel()->list();
}

// The rows of the problems panel as "severity|channel|column".
QStringList rowsOf(QTreeWidget *list)
{
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = list->topLevelItem(i);
        // For example "error|1|" followed by the Transmit caption.
        rows << QStringList{item->text(ProblemsPanel::SeverityColumn),
                            item->text(ProblemsPanel::ChannelNumberColumn),
                            item->text(ProblemsPanel::FieldColumn)}
                    .join(QLatin1Char('|'));
    }
    return rows;
}

QString caption(C column)
{
    // Trimmed, the form in which the panel's field column is compared.
    return OptionLists::channelColumn(column).caption().trimmed();
}

} // namespace

class TestPlanWindow : public QObject {
    Q_OBJECT
private slots:
    // Test mode keeps QStandardPaths away from the user's real folders while the tests run.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // An edit that takes a channel out of the licence shows as an error in the panel, the status bar
    // and the cell; undoing it takes all three away again.
    void panelFollowsEdits()
    {
        PlanWindow pw(Plan::Clean);
        QTreeWidget *list = problemsList(pw);
        // Model row 0 is channel 1.
        const QModelIndex transmit = pw.window.grid()->model()->index(0, int(C::Transmit));
        QCOMPARE(rowsOf(list), QStringList());
        QVERIFY(!transmit.data(ChannelTableModel::FindingRole).isValid());

        // 447 MHz is above the licence's 446.2 MHz top.
        QVERIFY(pw.window.grid()->model()->setData(transmit, QStringLiteral("447.00000")));
        // QTRY_ because the panel is refreshed later from the event loop, not inside setData (see
        // burstsAreCheckedOnce).
        QTRY_COMPARE(rowsOf(list), QStringList{QStringLiteral("error|1|%1").arg(caption(C::Transmit))});
        // The cell carries the severity as an int in FindingRole, and its tooltip names the
        // offending frequency.
        QCOMPARE(transmit.data(ChannelTableModel::FindingRole).toInt(), int(PlanCheck::Severity::Error));
        QVERIFY(transmit.data(Qt::ToolTipRole).toString().contains(QStringLiteral("447.00000")));
        QCOMPARE(pw.plan()->statusCounts()->text(), QStringLiteral("Plan check: 1 error"));
        QVERIFY(pw.plan()->problemsPanel()->windowTitle().contains(QStringLiteral("1 error")));

        // Undo puts back 446.00625, so the panel, the cell and the status bar all clear.
        pw.window.store()->undoStack()->undo();
        QTRY_COMPARE(rowsOf(list), QStringList());
        QVERIFY(!transmit.data(ChannelTableModel::FindingRole).isValid());
        QVERIFY(!transmit.data(Qt::ToolTipRole).isValid());
        QCOMPARE(pw.plan()->statusCounts()->text(), QStringLiteral("Plan check: No problems found"));

        // Removing the licence is a change of what the plan is checked against, too.
        QVERIFY(pw.window.grid()->model()->setData(transmit, QStringLiteral("447.00000")));
        QTRY_COMPARE(list->topLevelItemCount(), 1);
        // No edit here, only the licence removed, and the error goes with it.
        pw.plan()->removeLicence();
        QTRY_COMPARE(list->topLevelItemCount(), 0);
    }

    // Many changes before the event loop turns: one check, on the plan as it ends up.
    void burstsAreCheckedOnce()
    {
        PlanWindow pw(Plan::Clean);
        // Lets the check of the fixture plan finish before the spy starts counting.
        QCoreApplication::processEvents();
        QSignalSpy changed(pw.plan()->checker(), &PlanChecker::findingsChanged);
        // Thirty-eight frequencies and a name, all committed before any event is processed.
        for (int row = 3; row <= 40; ++row)
            pw.window.store()->commitFrequency(row, C::Receive, QStringLiteral("446.00625"));
        pw.window.store()->setChannelText(2, C::Name, QStringLiteral("x"));
        // Nothing yet: the check waits for the event loop.
        QCOMPARE(changed.count(), 0);
        // One signal for the whole burst, not one per edit.
        QTRY_COMPARE(changed.count(), 1);
        // A write asks for the findings straight after an edit: it gets the plan's, not the last check's.
        pw.window.store()->commitFrequency(41, C::Receive, QStringLiteral("520.00000"));
        const QList<PlanCheck::Finding> &now = pw.plan()->checker()->findings();
        QVERIFY(
            std::any_of(now.begin(), now.end(), [](const PlanCheck::Finding &f) { return f.channel == 41; }));
    }

    void choosingARowGoesToItsCell_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("double click") << false;
        QTest::newRow("Enter") << true;
    }
    void choosingARowGoesToItsCell()
    {
        QFETCH(bool, byKey);
        PlanWindow pw(Plan::Clean);
        LicenceProfile ended = pmrLicence();
        // An ended licence gives a plan-wide error with no cell.
        ended.expires = QDate(2001, 1, 1);
        pw.window.store()->setLicence(ended);
        RadioDocument doc = pw.window.store()->document();
        setChannel(doc, 90, QStringLiteral("446.00625"), QStringLiteral("446.00625"));
        // Wide exceeds the licence's Narrow limit, an error in channel 90's bandwidth cell.
        doc.channels.setText(90, C::Bandwidth, QStringLiteral("Wide"));
        pw.window.store()->replaceDocument(doc, QStringLiteral("fixture"));
        QTreeWidget *list = problemsList(pw);
        // Shown, so that the clicks and item rectangles below act on a real window.
        pw.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pw.window));
        // The ended licence (the plan's own, first), then channel 90's bandwidth.
        // The ended licence (the plan's own, first), then channel 90's bandwidth.
        QTRY_COMPARE(rowsOf(list), (QStringList{QStringLiteral("error|plan|"),
                                                QStringLiteral("error|90|%1").arg(caption(C::Bandwidth))}));
        // The cursor is put on another cell first, so any move is visible.
        pw.window.grid()->setCurrentIndex(pw.window.grid()->model()->index(0, 1));

        const auto choose = [&](int row) {
            QTreeWidgetItem *item = list->topLevelItem(row);
            list->setCurrentItem(item);
            if (byKey) {
                list->setFocus();
                QTest::keyClick(list->viewport(), Qt::Key_Return);
            } else {
                // With the mouse, a click first makes the item current, and then the double click
                // chooses it.
                const QPoint centre = list->visualItemRect(item).center();
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
                QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
            }
        };
        choose(0); // the plan's own finding has no cell: the cursor stays
        QCOMPARE(pw.window.grid()->currentIndex(), pw.window.grid()->model()->index(0, 1));
        choose(1);
        // Channel 90 is model row 89, because rows start at channel 1.
        QCOMPARE(pw.window.grid()->currentIndex(), pw.window.grid()->model()->index(89, int(C::Bandwidth)));
        // Scrolled to: the row is in the grid's view.
        const QRect cell = pw.window.grid()->visualRect(pw.window.grid()->currentIndex());
        // The chosen cell must be within the viewport, not merely current.
        QVERIFY(pw.window.grid()->viewport()->rect().intersects(cell));
    }

    // Write and Program several radios put the findings first: notes never ask, warnings ask once,
    // licence errors need a reason, which goes with the write.
    void writeAsksFirst_data()
    {
        QTest::addColumn<Plan>("plan");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<QStringList>("met");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("reason");
        // Any non-blank text will do; it is compared exactly once the write has run.
        const QString reason = QStringLiteral("Customer's new licence is on its way, ticket 4711");
        QTest::newRow("clean: no question")
            << Plan::Clean << QList<Answer>{pressSure()} << QStringList{QStringLiteral("writeDialog")} << true
            << QString();
        // Cancelling the warnings box stops before the write dialog, so no transport is made.
        QTest::newRow("warning, cancelled")
            << Plan::Warning
            << QList<Answer>{AccessFixtures::clickIn(QStringLiteral("planWarningsBox"),
                                                     QStringLiteral("cancelButton"))}
            << QStringList{QStringLiteral("planWarningsBox")} << false << QString();
        QTest::newRow("warning, written anyway")
            << Plan::Warning
            << QList<Answer>{AccessFixtures::clickIn(QStringLiteral("planWarningsBox"),
                                                     QStringLiteral("writeAnywayButton")),
                             pressSure()}
            << QStringList{QStringLiteral("planWarningsBox"), QStringLiteral("writeDialog")} << true
            << QString();
        // Cancelling the override dialog ends the write before any transport.
        QTest::newRow("error, cancelled")
            << Plan::Error
            << QList<Answer>{AccessFixtures::clickIn(QStringLiteral("overrideDialog"),
                                                     QStringLiteral("cancelButton"))}
            << QStringList{QStringLiteral("overrideDialog")} << false << QString();
        QTest::newRow("error, with a reason")
            << Plan::Error << QList<Answer>{giveReason(reason), pressSure()}
            << QStringList{QStringLiteral("overrideDialog"), QStringLiteral("writeDialog")} << true << reason;
    }
    void writeAsksFirst()
    {
        QFETCH(Plan, plan);
        QFETCH(QList<Answer>, answers);
        QFETCH(QStringList, met);
        QFETCH(bool, written);
        QFETCH(QString, reason);
        PlanWindow pw(plan);
        // The dialogs met while write() runs are compared by object name, in order.
        QCOMPARE(metNames(AccessFixtures::answerModals(answers, [&] { pw.window.write(); })), met);
        // A transport is made only when the write has really started.
        QCOMPARE(pw.transportsMade > 0, written);
        if (written) {
            // Waits for the simulated transfer to end before reading the status bar.
            QTRY_VERIFY(!pw.window.isTransferRunning());
            QVERIFY(pw.window.statusBar()->currentMessage().startsWith(QStringLiteral("Wrote 135 blocks")));
            // The override reason reaches the write's options, and stays empty when no error asked
            // for one.
            QCOMPARE(pw.window.radioCommands()->lastWriteOptions().overrideReason, reason);
        }
    }

    void warningQuestionListsTheFindings()
    {
        PlanWindow pw(Plan::Warning);
        const QList<AccessFixtures::Met> met = AccessFixtures::answerModals(
            {AccessFixtures::clickIn(QStringLiteral("planWarningsBox"), QStringLiteral("cancelButton"))},
            [&] { pw.window.write(); });
        QCOMPARE(met.size(), 1);
        // Two warnings, both on channel 2: its receive and its transmit frequency are off the
        // steps.
        QVERIFY2(met.first().text.startsWith(QStringLiteral("The plan check found 2 warnings:\nChannel 2, ")),
                 qPrintable(met.first().text));
        QVERIFY(met.first().text.endsWith(QStringLiteral("\n\nWrite anyway?")));
    }

    void programSeveralAsksFirst_data()
    {
        QTest::addColumn<bool>("giveOne");
        QTest::newRow("cancelled") << false;
        QTest::newRow("with a reason") << true;
    }
    void programSeveralAsksFirst()
    {
        QFETCH(bool, giveOne);
        PlanWindow pw(Plan::Error);
        // Left as is unless the fleet dialog opens, so the cancelled row proves that it never
        // appeared.
        QString handedOver = QStringLiteral("(no fleet dialog)");
        QList<Answer> answers;
        if (giveOne) {
            answers << giveReason(QStringLiteral("trial by the regulator"))
                    << Answer{QStringLiteral("fleetDialog"), [&handedOver](QWidget *w) {
                                  handedOver = qobject_cast<FleetDialog *>(w)->overrideReason();
                                  qobject_cast<QDialog *>(w)->reject();
                              }};
        } else {
            answers << AccessFixtures::clickIn(QStringLiteral("overrideDialog"),
                                               QStringLiteral("cancelButton"));
        }
        AccessFixtures::answerModals(answers, [&] { pw.window.programSeveral(); });
        QCOMPARE(handedOver,
                 giveOne ? QStringLiteral("trial by the regulator") : QStringLiteral("(no fleet dialog)"));
    }

    // The profile is part of a JSON plan: saved with it, back with it, gone with New; a .dat file
    // says once that it cannot keep it.
    void profileTravelsWithAJsonPlan()
    {
        QTemporaryDir dir;
        const QString json = dir.filePath(QStringLiteral("plan.json"));
        PlanWindow pw(Plan::Clean);
        // Saving clears the modified flag.
        QVERIFY(pw.window.saveFile(json));
        QVERIFY(!pw.window.store()->isModified());
        // New drops the licence along with the plan.
        QVERIFY(pw.window.newDocument());
        QVERIFY(!pw.window.store()->hasLicence());

        // Only the file dialog is met: opening a JSON plan that carries a profile asks nothing
        // more.
        const QList<AccessFixtures::Met> met = AccessFixtures::openThroughMenu(&pw.window, json);
        QCOMPARE(metNames(met), QStringList{QStringLiteral("QFileDialog")});
        QCOMPARE(pw.window.store()->licence(), pmrLicence());
        QVERIFY(!pw.window.store()->isModified());
        QTRY_COMPARE(pw.plan()->statusCounts()->text(), QStringLiteral("Plan check: No problems found"));

        // A changed profile is an unsaved change.
        pw.window.store()->setLicence({});
        // Removing the profile counts as an unsaved change.
        QVERIFY(pw.window.store()->isModified());

        // A JSON plan that has no profile takes the last one away.
        QVERIFY(pw.window.saveFile(json));
        // A profile set after saving must be gone once the profile-less file is opened again.
        pw.window.store()->setLicence(pmrLicence());
        AccessFixtures::openThroughMenu(&pw.window, json);
        QVERIFY(!pw.window.store()->hasLicence());
    }

    void savingAProfileToDatSaysSo()
    {
        QTemporaryDir dir;
        PlanWindow pw(Plan::Clean);
        // The question is answered with its without-names button, and the save still succeeds.
        const QList<AccessFixtures::Met> met = AccessFixtures::answerModals(
            {AccessFixtures::clickIn(QStringLiteral("namesLeftOutBox"),
                                     QStringLiteral("withoutNamesButton"))},
            [&] { QVERIFY(pw.window.saveFile(dir.filePath(QStringLiteral("plan.dat")))); });
        QCOMPARE(met.size(), 1);
        QCOMPARE(
            met.first().text,
            QStringLiteral("The licence profile is not saved in a .dat file: it is kept only in JSON "
                           "documents (.json).\n\nSave a JSON document with the licence profile as well?"));
        // It stays the plan's while the window is open.
        QVERIFY(pw.window.store()->hasLicence());
    }

    void profileFileCommands()
    {
        QTemporaryDir dir;
        PlanWindow pw(Plan::Clean);
        const QString file = dir.filePath(QStringLiteral("acme.json"));
        // Saved to a file of its own, removed, then read back equal.
        QVERIFY(pw.plan()->saveLicenceFile(file));
        pw.plan()->removeLicence();
        QVERIFY(!pw.window.store()->hasLicence());
        QVERIFY(pw.plan()->openLicenceFile(file));
        QCOMPARE(pw.window.store()->licence(), pmrLicence());

        // A file that is no profile is refused with the reason, and the profile stays.
        const QString broken = dir.filePath(QStringLiteral("broken.json"));
        // "to" below "from": a profile the file format refuses.
        AccessFixtures::writeBytes(broken, R"({"transmit": [{"from": "446.1", "to": "446.0"}]})");
        // The refusal appears in a message box, answered with OK.
        const QList<AccessFixtures::Met> met = AccessFixtures::answerModals(
            {AccessFixtures::okBox()}, [&] { QVERIFY(!pw.plan()->openLicenceFile(broken)); });
        QCOMPARE(met.size(), 1);
        QVERIFY2(met.first().text.contains(QStringLiteral("ends below where it starts")),
                 qPrintable(met.first().text));
        // The profile from before the failed open is kept.
        QCOMPARE(pw.window.store()->licence(), pmrLicence());
    }

    // A dealer's install brings profiles along: they are offered in a menu of their own.
    void dealerProfilesAreOffered()
    {
        QTemporaryDir preset;
        PlanWindow pw(Plan::Clean);
        pw.window.store()->setLicence({});
        auto *menu = pw.window.findChild<QMenu *>(QStringLiteral("presetLicenceMenu"));
        QVERIFY(menu);
        // The folder does not exist yet, so the menu stays hidden.
        pw.plan()->setLicencePresetFolder(preset.filePath(QStringLiteral("licences")));
        QVERIFY(!menu->menuAction()->isVisible()); // no folder: no menu

        QVERIFY(QDir(preset.path()).mkpath(QStringLiteral("licences")));
        AccessFixtures::writeBytes(preset.filePath(QStringLiteral("licences/acme.json")),
                                   LicenceFile::write(pmrLicence()));
        // A file that is no profile is left out of the menu.
        AccessFixtures::writeBytes(preset.filePath(QStringLiteral("licences/readme.txt")), "not a profile");
        pw.plan()->setLicencePresetFolder(preset.filePath(QStringLiteral("licences")));
        QVERIFY(menu->menuAction()->isVisible());
        // Emitted by hand, as opening the menu would, before its entries are read.
        emit menu->aboutToShow();
        QStringList offered;
        for (QAction *a : menu->actions())
            offered << a->text();
        // Entries are named after the file's base name: acme.json is offered as "acme".
        QCOMPARE(offered, QStringList{QStringLiteral("acme")});
        menu->actions().first()->trigger();
        QCOMPARE(pw.window.store()->licence(), pmrLicence());
    }

    // The editor takes only what the profile file would, with the file's words.
    void licenceDialogRefusesWhatTheFileWould()
    {
        PlanWindow pw(Plan::Clean);
        QString refusal;
        // Opens the licence dialog, lets fill change it, and presses OK; the text of any message
        // box that follows is recorded, and refusal is cleared first so that an accepted edit
        // leaves it empty.
        const auto edit = [&](const std::function<void(QWidget *)> &fill) {
            refusal.clear();
            AccessFixtures::answerModals({{QStringLiteral("licenceDialog"),
                                           [&](QWidget *w) {
                                               fill(w);
                                               w->findChild<QDialogButtonBox *>(
                                                    QStringLiteral("licenceButtons"))
                                                   ->button(QDialogButtonBox::Ok)
                                                   ->click();
                                               // A refusal leaves the dialog open behind the message.
                                               if (w->isVisible())
                                                   qobject_cast<QDialog *>(w)->reject();
                                           }},
                                          {QStringLiteral("QMessageBox"),
                                           [&](QWidget *box) {
                                               refusal = qobject_cast<QMessageBox *>(box)->text();
                                               qobject_cast<QMessageBox *>(box)->accept();
                                           }}},
                                         [&] { pw.plan()->editLicence(); });
        };
        // The date form that the file refuses is refused here too, and the profile stays.
        edit([](QWidget *w) {
            w->findChild<QLineEdit *>(QStringLiteral("expiresEdit"))->setText(QStringLiteral("30.06.2027"));
        });
        QVERIFY2(refusal.contains(QStringLiteral("is not a date such as")), qPrintable(refusal));
        QCOMPARE(pw.window.store()->licence(), pmrLicence());

        edit([](QWidget *w) {
            auto *dialog = qobject_cast<LicenceDialog *>(w);
            // A new range with only From filled becomes a single frequency, as "from" alone does
            // in the file: 146.5 MHz is 14650000 at both ends.
            const int row = dialog->addRange();
            dialog->rangeTable()->item(row, LicenceDialog::FromColumn)->setText(QStringLiteral("146.5"));
            // 12.5 kHz is stored as 12500 Hz.
            w->findChild<QLineEdit *>(QStringLiteral("spacingEdit"))->setText(QStringLiteral("12.5"));
        });
        QCOMPARE(refusal, QString());
        LicenceProfile expected = pmrLicence();
        expected.transmit << LicenceRange{14650000, 14650000, {}, {}};
        expected.spacingHz = 12500;
        QCOMPARE(pw.window.store()->licence(), expected);
    }

    void bandMapHitTest()
    {
        // The error plan (channel 2 at 450 MHz, outside the licence) plus channel 7 at 145.5 MHz,
        // also outside it.
        RadioDocument doc = planOf(Plan::Error);
        setChannel(doc, 7, QStringLiteral("145.50000"), QStringLiteral("145.50000"));
        const LicenceProfile licence = pmrLicence();
        const BandMap::Plan plan =
            BandMap::planOf(doc, &licence, PlanCheck::check(doc, &licence, QDate(2026, 1, 1)));
        const QRectF area(0, 0, 900, 400);
        const QFont font;
        const BandMap::Layout layout = BandMap::layout(plan, area, {}, font);
        // 145.5 MHz falls in a VHF strip and the 446 and 450 MHz channels in a UHF strip, low band
        // first.
        QCOMPARE(layout.strips.size(), 2);
        QCOMPARE(layout.strips.at(0).band, QStringLiteral("VHF"));
        QCOMPARE(layout.strips.at(1).band, QStringLiteral("UHF"));
        const auto tickOf = [&](int channel) {
            for (const BandMap::Tick &t : layout.ticks) {
                if (t.channel == channel)
                    return t;
            }
            return BandMap::Tick{};
        };
        for (const int channel : {1, 2, 7}) {
            const BandMap::Tick t = tickOf(channel);
            // The centre of each tick's hit box finds its channel, and a point two widths to the
            // right finds none.
            QCOMPARE(BandMap::channelAt(layout, t.hit.center()), channel);
            QCOMPARE(BandMap::channelAt(layout, t.hit.center() + QPointF(t.hit.width() * 2, 0)), 0);
        }
        // The bottom-right corner hits no channel.
        QCOMPARE(BandMap::channelAt(layout, QPointF(area.right() - 1, area.bottom() - 1)), 0);
        // Channel 2, outside the licence, in the error's colour; channel 1 in none of the severities'.
        QImage image(area.size().toSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setFont(font);
            BandMap::paint(painter, area, plan);
        }
        // The tick's line, a little above the axis.
        const auto drawnInRed = [&](int channel) {
            const BandMap::Tick t = tickOf(channel);
            for (int x = int(t.x) - 2; x <= int(t.x) + 2; ++x) {
                if (image.pixelColor(QPoint(x, int(t.hit.bottom() - 3))) ==
                    BandMap::severityColour(PlanCheck::Severity::Error))
                    return true;
            }
            return false;
        };
        // Channels 2 and 7 transmit outside the licence; channel 1 is inside.
        QVERIFY(drawnInRed(2));
        QVERIFY(drawnInRed(7));
        QVERIFY(!drawnInRed(1));
    }

    void bandMapZoom_data()
    {
        QTest::addColumn<quint64>("from");
        QTest::addColumn<quint64>("to");
        QTest::addColumn<double>("factor");
        QTest::addColumn<quint64>("centre");
        QTest::addColumn<quint64>("wantFrom");
        QTest::addColumn<quint64>("wantTo");
        // A factor of 2 about 300 halves the 200 MHz span around the centre: 250 to 350.
        QTest::newRow("in, about the middle")
            << 200 * kMHz << 400 * kMHz << 2.0 << 300 * kMHz << 250 * kMHz << 350 * kMHz;
        // What is under the mouse stays there: a quarter of the way in before and after.
        QTest::newRow("in, about a point")
            << 200 * kMHz << 400 * kMHz << 2.0 << 250 * kMHz << 225 * kMHz << 325 * kMHz;
        // Doubling 200 MHz about 400 would give 300 to 500, but the result wanted is the whole 100
        // to 500 MHz limits.
        QTest::newRow("out, held within the plan")
            << 300 * kMHz << 500 * kMHz << 0.5 << 400 * kMHz << 100 * kMHz << 500 * kMHz;
        // A factor of 0.1 asks for 2000 MHz, more than the limits allow, so the whole 100 to 500
        // is shown.
        QTest::newRow("out past everything")
            << 200 * kMHz << 400 * kMHz << 0.1 << 300 * kMHz << 100 * kMHz << 500 * kMHz;
        // A factor of 8 on 4000 counts would leave 500, but the span stops at 1000 counts (10 kHz)
        // from the start.
        QTest::newRow("in, no narrower than 10 kHz")
            << 300 * kMHz << 300 * kMHz + 4000 << 8.0 << 300 * kMHz << 300 * kMHz << 300 * kMHz + 1000;
    }
    void bandMapZoom()
    {
        QFETCH(quint64, from);
        QFETCH(quint64, to);
        QFETCH(double, factor);
        QFETCH(quint64, centre);
        QFETCH(quint64, wantFrom);
        QFETCH(quint64, wantTo);
        // The last argument is the range a zoom stays within.
        const BandMap::Range got = BandMap::zoomed({from, to}, factor, centre, {100 * kMHz, 500 * kMHz});
        QCOMPARE(got.from, wantFrom);
        QCOMPARE(got.to, wantTo);
    }

    // In the window: zoomed into UHF, the VHF strip goes; a click on a tick selects the channel.
    void bandMapWindow()
    {
        PlanWindow pw(Plan::Error);
        RadioDocument doc = pw.window.store()->document();
        setChannel(doc, 7, QStringLiteral("145.50000"), QStringLiteral("145.50000"));
        pw.window.store()->replaceDocument(doc, QStringLiteral("fixture"));
        pw.plan()->showBandMap();
        BandMapView *view = pw.plan()->bandMap()->view();
        QVERIFY(QTest::qWaitForWindowExposed(pw.plan()->bandMap()));
        // The view opens on the plan's full range.
        QCOMPARE(view->visibleRange(), BandMap::fullRange(BandMap::planOf(doc, nullptr, {})));
        const BandMap::Range all = BandMap::fullRange(BandMap::planOf(doc, nullptr, {}));
        // Plus zooms in by a factor of 2.
        QTest::keyClick(view, Qt::Key_Plus);
        QCOMPARE(view->visibleRange().span(), all.span() / 2);
        // The arrows move along, never past the plan's ends.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(view, Qt::Key_Right);
        // Three steps to the right reach the top end and stop there.
        QCOMPARE(view->visibleRange(), (BandMap::Range{all.to - all.span() / 2, all.to}));
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(view, Qt::Key_Left);
        // Five steps to the left, more than enough, stop at the bottom end.
        QCOMPARE(view->visibleRange(), (BandMap::Range{all.from, all.from + all.span() / 2}));
        view->setVisibleRange({440 * kMHz, 460 * kMHz});
        const BandMap::Layout layout = view->currentLayout();
        // 440 to 460 MHz holds only UHF channels, so the VHF strip is gone.
        QCOMPARE(layout.strips.size(), 1);
        QCOMPARE(layout.strips.first().band, QStringLiteral("UHF"));
        const auto tick = std::find_if(layout.ticks.begin(), layout.ticks.end(),
                                       [](const BandMap::Tick &t) { return t.channel == 2; });
        QVERIFY(tick != layout.ticks.end());
        const QPointF point = tick->hit.center();
        QCOMPARE(view->channelAt(point), 2);
        QTest::mouseClick(view, Qt::LeftButton, {}, point.toPoint());
        // Clicking channel 2's tick selects grid row 1.
        QCOMPARE(pw.window.grid()->currentIndex().row(), 1);
        // Key 0 restores the full range.
        QTest::keyClick(view, Qt::Key_0);
        QCOMPARE(view->visibleRange(), BandMap::fullRange(BandMap::planOf(doc, nullptr, {})));
    }

    // Down and Up go through the channels in frequency order, bringing each into view and naming it
    // for a screen reader; Enter selects it in the grid, as a click does.
    void bandMapByKeys()
    {
        PlanWindow pw(Plan::Error);
        RadioDocument doc = pw.window.store()->document();
        setChannel(doc, 7, QStringLiteral("145.50000"), QStringLiteral("145.50000"));
        pw.window.store()->replaceDocument(doc, QStringLiteral("fixture"));
        pw.plan()->showBandMap();
        BandMapView *view = pw.plan()->bandMap()->view();
        QVERIFY(QTest::qWaitForWindowExposed(pw.plan()->bandMap()));
        QList<BandMap::Channel> order = BandMap::planOf(doc, nullptr, {}).channels;
        QVERIFY(order.size() >= 3);
        // Orders by position, then by channel number, the order Down and Up are expected to
        // follow.
        std::stable_sort(order.begin(), order.end(),
                         [](const BandMap::Channel &a, const BandMap::Channel &b) {
                             return std::pair(a.position(), a.number) < std::pair(b.position(), b.number);
                         });
        // No channel is current until a key moves.
        QCOMPARE(view->currentChannel(), 0);
        QTest::keyClick(view, Qt::Key_Down);
        QCOMPARE(view->currentChannel(), order.first().number);
        QVERIFY2(view->accessibleName().contains(QStringLiteral("channel %1,").arg(order.first().number)),
                 qPrintable(view->accessibleName()));
        QTest::keyClick(view, Qt::Key_Up); // stays at the lowest
        QCOMPARE(view->currentChannel(), order.first().number);
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(pw.window.grid()->currentIndex().row(), order.first().number - 1);
        // Zoomed in on the lowest, the highest is brought into view when the keys reach it.
        view->setFocus();
        // Shows 5000 counts either side of the lowest channel, so the highest starts out of view.
        view->setVisibleRange({order.first().position() - 5000, order.first().position() + 5000});
        QVERIFY(order.last().position() > view->visibleRange().to);
        // As many presses as there are channels, more than enough; Down at the highest stays
        // there, as Up does at the lowest.
        for (qsizetype i = 0; i < order.size(); ++i)
            QTest::keyClick(view, Qt::Key_Down);
        QCOMPARE(view->currentChannel(), order.last().number);
        QVERIFY(view->visibleRange().from <= order.last().position() &&
                order.last().position() <= view->visibleRange().to);
        // Space selects in the grid, as Enter does.
        QTest::keyClick(view, Qt::Key_Space);
        QCOMPARE(pw.window.grid()->currentIndex().row(), order.last().number - 1);
    }
};

// A full application, because the window and its dialogs are widgets.
QTEST_MAIN(TestPlanWindow)
#include "tst_planwindow.moc"
