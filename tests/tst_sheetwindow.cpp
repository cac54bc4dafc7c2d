// The channel sheet and the comparisons in the main window, driven through its menus and widgets.
#include "accessfixtures.h"
#include "documentfixtures.h"
#include "editor/channelgrid.h"
#include "editor/channeltablemodel.h"
#include "editor/documentstore.h"
#include "editor/mainwindow.h"
#include "editor/transferdialog.h"
#include "files/datfile.h"
#include "files/jsondocument.h"
#include "sim/ptyradioserver.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

using C = ChannelColumn;

// A plan with channel 5 in use, as the radio gives it back.
RadioDocument plan()
{
    // The tests expect channel 5 of this plan to receive on 438.50000, with voice ON, step 25K and
    // DTMF group 3 set to 123, as the difference texts below show.
    return Fixtures::planAsRead({5});
}

// plan() with a value changed in each section.
RadioDocument otherPlan()
{
    // Changes one value in each of four sections. The comparisons below list them in this same
    // order: channels, function options, frequency mode, then DTMF groups.
    RadioDocument document = plan();
    document.channels.setText(5, C::Receive, QStringLiteral("439.00000"));
    document.functionOptions[FunctionOption::Voice] = QStringLiteral("OFF");
    document.frequencyMode[FrequencyModeField::Step] = QStringLiteral("5K");
    document.dtmfGroups[3] = QStringLiteral("124");
    return document;
}

// Texts are gathered in row order, so a comparison against the result also checks the order of the
// listed differences.
QStringList itemsOf(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Channels are one-based and model rows zero-based, so channel 5 is row 4. Any valid background
// counts as a mark, whatever its colour.
bool isMarked(MainWindow &w, int channel, C column)
{
    return w.grid()->channelModel()->index(channel - 1, int(column)).data(Qt::BackgroundRole).isValid();
}

// The menu is looked up by object name, and the result holds the object names of its actions
// rather than their visible texts.
QStringList menuItems(MainWindow &w, const QString &menu)
{
    QStringList names;
    for (QAction *a : w.findChild<QMenu *>(menu)->actions())
        names << a->objectName();
    return names;
}

} // namespace

class TestSheetWindow : public QObject {
    Q_OBJECT
private:
    // All test functions share this directory, so each uses its own file names. QTemporaryDir
    // removes it when the test object is destroyed.
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        // Runs once, before the first test function.
        AccessFixtures::prepareAccessTests();
        QVERIFY(m_dir.isValid());
    }

    void theCommandsAreInTheirMenus()
    {
        MainWindow w;
        const QStringList file = menuItems(w, QStringLiteral("fileMenu"));
        // The action name is the failure message, so a failing check says which command is
        // missing.
        for (const char *name : {"printAction", "exportPdfAction", "compareWithFileAction"})
            QVERIFY2(file.contains(QLatin1String(name)), name);
        QVERIFY(menuItems(w, QStringLiteral("editMenu")).contains(QStringLiteral("compareWithRadioAction")));
        // Print must use the platform's standard print shortcut rather than a fixed key.
        QCOMPARE(w.action(MainWindow::Command::Print)->shortcut(), QKeySequence(QKeySequence::Print));
    }

    // File > Print... shows the sheet in a preview, titled with the company name.
    void printShowsAPreview()
    {
        MainWindow w;
        w.setCaption(QStringLiteral("海港通信"));
        w.store()->replaceDocument(plan(), QStringLiteral("fixture"));
        int pages = 0;
        // answerModals runs the trigger and hands each modal it meets, matched by name, to its
        // handler. The handler polls until the preview has laid out pages, records the count and
        // rejects the dialog so the trigger can return.
        const auto met =
            AccessFixtures::answerModals({{QStringLiteral("printPreview"),
                                           [&pages](QWidget *preview) {
                                               auto *view = preview->findChild<QPrintPreviewWidget *>();
                                               QTRY_VERIFY(view->pageCount() > 0);
                                               pages = view->pageCount();
                                               qobject_cast<QDialog *>(preview)->reject();
                                           }}},
                                         [&] { w.action(MainWindow::Command::Print)->trigger(); });
        QCOMPARE(AccessFixtures::namesOf(met), QStringList{QStringLiteral("printPreview")});
        // A plan with a single channel in use fits on one page.
        QCOMPARE(pages, 1);
        // The caption set above becomes the sheet's title.
        QCOMPARE(w.sheetHeading().title, QStringLiteral("海港通信"));
    }

    // File > Export PDF... asks for a name and writes the sheet there; the name gets ".pdf".
    void exportPdfWritesTheSheet()
    {
        MainWindow w;
        w.setCaption(QStringLiteral("海港通信 Shop"));
        w.store()->replaceDocument(plan(), QStringLiteral("fixture"));
        // The name is chosen without an extension, so the check below proves that ".pdf" is
        // appended.
        const QString pdf = path(QStringLiteral("sheet"));
        const auto met =
            AccessFixtures::answerModals({{QStringLiteral("QFileDialog"),
                                           [pdf](QWidget *dialog) {
                                               AccessFixtures::chooseFile(dialog, pdf);
                                           }}},
                                         [&] { w.action(MainWindow::Command::ExportPdf)->trigger(); });
        QCOMPARE(AccessFixtures::namesOf(met), QStringList{QStringLiteral("QFileDialog")});
        // Every PDF file starts with the "%PDF-" header.
        QVERIFY(AccessFixtures::fileBytes(pdf + QStringLiteral(".pdf")).startsWith("%PDF-"));
        // The text check needs an external tool. The byte check above has already passed when the
        // rest is skipped.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed: the PDF's text is not checked");
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {pdf + QStringLiteral(".pdf"), QStringLiteral("-")});
        QVERIFY(text.waitForFinished(30000));
        const QString out = QString::fromUtf8(text.readAllStandardOutput());
        // Both the caption and the channel 5 receive frequency must appear in the extracted text.
        QVERIFY2(out.contains(QStringLiteral("海港通信 Shop")) && out.contains(QStringLiteral("438.50000")),
                 qPrintable(out));
    }

    void exportPdfRefusesAFolder()
    {
        MainWindow w;
        // A directory named like a PDF stands where the file would go. Export must fail and
        // explain why in a message box, which the handler accepts.
        QDir(m_dir.path()).mkpath(QStringLiteral("folder.pdf"));
        const auto met =
            AccessFixtures::answerModals({{QStringLiteral("QMessageBox"),
                                           [](QWidget *box) {
                                               qobject_cast<QDialog *>(box)->accept();
                                           }}},
                                         [&] { QVERIFY(!w.exportPdf(path(QStringLiteral("folder.pdf")))); });
        QCOMPARE(AccessFixtures::namesOf(met), QStringList{QStringLiteral("QMessageBox")});
    }

    // Comparing with a file lists each difference; choosing one shows its page and control, and the
    // differing cells stay marked until the next edit.
    void compareWithFileListsAndGoesThere()
    {
        MainWindow w;
        // The window is shown and made active because the checks below test visibility and which
        // widget has focus.
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.store()->replaceDocument(plan(), QStringLiteral("fixture"));
        const QString other = path(QStringLiteral("other.json"));
        // The other plan is written as JSON, so the comparison reads a different file format from
        // the one used in the next test.
        AccessFixtures::writeBytes(other, JsonDocument::write(otherPlan()));
        const auto met =
            AccessFixtures::answerModals({{QStringLiteral("QFileDialog"),
                                           [other](QWidget *dialog) {
                                               AccessFixtures::chooseFile(dialog, other);
                                           }}},
                                         [&] { w.action(MainWindow::Command::CompareWithFile)->trigger(); });
        QCOMPARE(AccessFixtures::namesOf(met), QStringList{QStringLiteral("QFileDialog")});

        QListWidget *list = w.differencesList();
        QVERIFY(list && list->isVisible());
        // Each entry reads "this plan -> other file", and the entries follow the section order of
        // otherPlan().
        QCOMPARE(itemsOf(list), (QStringList{QStringLiteral("channel 5 rx: 438.50000 -> 439.00000"),
                                             QStringLiteral("function_options.voice: ON -> OFF"),
                                             QStringLiteral("frequency_mode.step: 25K -> 5K"),
                                             QStringLiteral("dtmf_groups[3]: 123 -> 124")}));
        QVERIFY(w.findChild<QLabel *>(QStringLiteral("differencesSummary"))
                    ->text()
                    .startsWith(QStringLiteral(
                        "4 values differ between this channel plan (left) and other.json (right).")));
        // Only the cell that differs is marked. Channel 5's transmit value is equal on both sides.
        QVERIFY(isMarked(w, 5, C::Receive));
        QVERIFY(!isMarked(w, 5, C::Transmit));

        // Clicks the centre of the item's rectangle, in viewport coordinates, as a user would.
        const auto choose = [list](int row) {
            const QRect rect = list->visualItemRect(list->item(row));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        };
        choose(1);
        // Page 1 holds the voice and step controls, page 2 the DTMF groups, and page 0 the channel
        // grid.
        QCOMPARE(w.pages()->currentIndex(), 1);
        QCOMPARE(w.focusWidget()->objectName(), QStringLiteral("voiceList"));
        choose(2);
        QCOMPARE(w.focusWidget()->objectName(), QStringLiteral("stepList"));
        choose(3);
        QCOMPARE(w.pages()->currentIndex(), 2);
        // dtmf_groups[3] leads to groupCode4, so group indexes in the list are zero-based while
        // the control names are one-based.
        QCOMPARE(w.focusWidget()->objectName(), QStringLiteral("groupCode4"));
        choose(0);
        QCOMPARE(w.pages()->currentIndex(), 0);
        // Channel 5 is grid row 4, in the receive column.
        QCOMPARE(w.grid()->currentIndex(), w.grid()->model()->index(4, int(C::Receive)));
        QCOMPARE(w.focusWidget(), w.grid());

        // The next edit, anywhere, ends the marks; the list stays for what is left to do.
        w.store()->setFunctionOption(FunctionOption::Voice, QStringLiteral("OFF"));
        // The edit even sets voice to the other side's value, yet the list keeps all four entries
        // because it is not recomputed.
        QVERIFY(!isMarked(w, 5, C::Receive));
        QCOMPARE(list->count(), 4);
    }

    void compareWithTheSameFileSaysSo()
    {
        MainWindow w;
        w.store()->replaceDocument(plan(), QStringLiteral("fixture"));
        const QString same = path(QStringLiteral("same.dat"));
        // The same plan, encoded as .dat, must compare equal even though it was loaded from a
        // fixture.
        AccessFixtures::writeBytes(same, DatFile::encode(plan()).value);
        // compareWithFile reports success when nothing differs. The list then exists but is empty.
        QVERIFY(w.compareWithFile(same));
        QCOMPARE(w.differencesList()->count(), 0);
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("differencesSummary"))->text(),
                 QStringLiteral("This channel plan and same.dat are the same."));
    }

    void compareWithARefusedFileChangesNothing()
    {
        MainWindow w;
        const QString bad = path(QStringLiteral("bad.dat"));
        // Content that is not a plan must be refused with the .dat content error.
        AccessFixtures::writeBytes(bad, "not a plan");
        QString text;
        AccessFixtures::answerModals({{QStringLiteral("QMessageBox"),
                                       [&text](QWidget *box) {
                                           text = qobject_cast<QMessageBox *>(box)->text();
                                           qobject_cast<QDialog *>(box)->accept();
                                       }}},
                                     [&] { QVERIFY(!w.compareWithFile(bad)); });
        QCOMPARE(text, DatFile::contentErrorMessage());
        // No list exists before a comparison has succeeded, and a refused file does not create
        // one.
        QVERIFY(!w.differencesList());
    }

    // Edit > Compare with radio... reads the radio, lists and marks what differs, and leaves the
    // plan as it was.
    void compareWithRadio()
    {
        // Starts from no stored last port, so the port typed below is the one offered.
        QSettings().remove(QStringLiteral("link/lastPort"));
        SimulatedRadio radio(SimulatedRadio::Timing::fast());
        // An empty error means the radio now holds otherPlan().
        QCOMPARE(radio.loadDatBytes(DatFile::encode(otherPlan()).value).error, QString());
        // The server exposes the simulated radio as a device path that the port selector can open.
        PtyRadioServer server(radio);
        QVERIFY(server.start());
        MainWindow w;
        w.store()->replaceDocument(plan(), QStringLiteral("fixture"));
        // Marking the plan as saved lets the check at the end prove that comparing did not modify
        // it.
        w.store()->markSaved();
        w.portSelector()->setEditText(server.devicePath());
        QString question;
        QTimer sure;
        // The timer polls every 5 ms. Once the transfer dialog is the active modal and no longer
        // busy, it records the question and confirms. The empty-question guard makes sure it
        // confirms only once.
        connect(&sure, &QTimer::timeout, [&] {
            if (auto *dialog = qobject_cast<TransferDialog *>(QApplication::activeModalWidget());
                dialog && !dialog->isBusy() && question.isEmpty()) {
                question = dialog->findChild<QLabel *>(QStringLiteral("questionLabel"))->text();
                dialog->sureButton()->click();
            }
        });
        sure.start(5);
        // trigger returns only after the modal transfer has finished, because the timer fires
        // inside the dialog's event loop.
        w.action(MainWindow::Command::CompareWithRadio)->trigger();
        QVERIFY2(question.contains(QStringLiteral("compare")), qPrintable(question));
        QVERIFY(w.differencesList());
        QCOMPARE(itemsOf(w.differencesList()),
                 (QStringList{QStringLiteral("channel 5 rx: 438.50000 -> 439.00000"),
                              QStringLiteral("function_options.voice: ON -> OFF"),
                              QStringLiteral("frequency_mode.step: 25K -> 5K"),
                              QStringLiteral("dtmf_groups[3]: 123 -> 124")}));
        QVERIFY(isMarked(w, 5, C::Receive));
        // The radio's values are listed and marked, but they must not replace the open plan.
        QCOMPARE(w.store()->document(), plan());
        QVERIFY(!w.store()->isModified());
        // None of the bytes sent to the radio may be a 'W'.
        QVERIFY(!server.bytesToRadio().contains('W'));
    }
};

QTEST_MAIN(TestSheetWindow)
#include "tst_sheetwindow.moc"
