// The channel grid as a user drives it: real clicks and keys, the store as the record of truth.
#include "editor/channelgrid.h"
#include "editor/channeltablemodel.h"
#include "editor/documentstore.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>

namespace {

using C = ChannelColumn;

QString cell(DocumentStore &store, int row, C column)
{
    return store.document().channels.text(row, column);
}

// A grid shown in a window, as the user sees it.
struct Fixture {
    DocumentStore store;
    ChannelGrid grid{&store};

    Fixture()
    {
        grid.resize(1400, 600);
        grid.show();
        grid.activateWindow();
        (void)QTest::qWaitForWindowExposed(&grid);
    }

    void click(int row, C column)
    {
        const QModelIndex index = grid.model()->index(row - 1, static_cast<int>(column));
        grid.scrollTo(index);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(index).center());
    }

    QWidget *editor(int row, C column)
    {
        return grid.indexWidget(grid.model()->index(row - 1, static_cast<int>(column)));
    }

    QLineEdit *frequencyBox(int row, C column) { return qobject_cast<QLineEdit *>(editor(row, column)); }

    // Types into the frequency cell and presses Enter.
    void typeFrequency(int row, C column, const QString &keys)
    {
        click(row, column);
        QLineEdit *box = frequencyBox(row, column);
        QVERIFY(box);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, keys);
        QTest::keyClick(box, Qt::Key_Return);
        QCoreApplication::processEvents(); // the delegate commits on the next turn of the event loop
    }

    void setRow(int row, const QStringList &texts)
    {
        RadioDocument doc = store.document();
        for (int c = 1; c <= texts.size(); ++c)
            doc.channels.setText(row, static_cast<C>(c), texts[c - 1]);
        store.replaceDocument(doc, QStringLiteral("fixture"));
    }
};

const QStringList kDefaults = {QStringLiteral("0FF"), QStringLiteral("0FF"), QStringLiteral("Wide"),
                               QStringLiteral("High"), QStringLiteral("ON"), QStringLiteral("OFF")};

QStringList optionCells(DocumentStore &store, int row)
{
    QStringList out;
    for (int c = static_cast<int>(C::Decode); c <= static_cast<int>(C::BusyLockout); ++c)
        out << cell(store, row, static_cast<C>(c));
    return out;
}

} // namespace

class TestChannelGrid : public QObject {
    Q_OBJECT
private slots:
    void modelPassesTheTester()
    {
        DocumentStore store;
        ChannelTableModel model(&store);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        RadioDocument doc = store.document();
        doc.channels.setText(3, C::Receive, QStringLiteral("438.50000"));
        store.replaceDocument(doc, QStringLiteral("x"));
        QVERIFY(model.setData(model.index(2, static_cast<int>(C::Scan)), QStringLiteral("OFF")));
        store.undoStack()->undo();
    }

    void headersAreTheGridTexts()
    {
        DocumentStore store;
        ChannelTableModel model(&store);
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Channel"));
        QCOMPARE(model.headerData(6, Qt::Horizontal).toString(), QStringLiteral("Powe"));
        QCOMPARE(model.headerData(9, Qt::Horizontal).toString(),
                 QStringLiteral("Silent mode") + QString(15, QLatin1Char(' ')));
        QCOMPARE(model.headerData(12, Qt::Horizontal).toString(), QStringLiteral("Transmitter end signaling"));
        QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("1"));
        QCOMPARE(model.data(model.index(127, 0)).toString(), QStringLiteral("128"));
        QVERIFY(!(model.flags(model.index(5, 0)) & Qt::ItemIsEditable));
    }

    void startsWithNoEditorOpen()
    {
        Fixture f;
        QVERIFY(!f.grid.isEditing());
        for (int c = 0; c < kChannelColumnCount; ++c)
            QVERIFY(!f.editor(1, static_cast<C>(c)));
    }

    void typedFrequencyIsCompleted_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("stored");
        QTest::newRow("whole MHz") << QStringLiteral("435") << QStringLiteral("435.00000");
        QTest::newRow("one digit") << QStringLiteral("4") << QStringLiteral("4.0000000");
        QTest::newRow("three decimals") << QStringLiteral("435.125") << QStringLiteral("435.12500");
        QTest::newRow("eight digits get a point") << QStringLiteral("12345678") << QStringLiteral("12345678.");
        QTest::newRow("two points stay") << QStringLiteral("1.2.3") << QStringLiteral("1.2.30000");
        QTest::newRow("lone point") << QStringLiteral(".") << QStringLiteral(".");
        QTest::newRow("letters refused") << QStringLiteral("4a3-5, ") << QStringLiteral("435.00000");
        QTest::newRow("tenth key refused") << QStringLiteral("435.1250099") << QStringLiteral("435.12500");
    }
    void typedFrequencyIsCompleted()
    {
        QFETCH(QString, keys);
        QFETCH(QString, stored);
        Fixture f;
        f.typeFrequency(1, C::Receive, keys);
        QCOMPARE(cell(f.store, 1, C::Receive), stored);
        QCOMPARE(optionCells(f.store, 1), kDefaults);
        QCOMPARE(cell(f.store, 1, C::SilentMode), QString());
        QCOMPARE(cell(f.store, 1, C::Transmit), QString()); // the other frequency is never written
        QCOMPARE(f.store.undoStack()->count(), 1);
    }

    void emptyCommitLeavesTheRowAlone()
    {
        Fixture f;
        f.typeFrequency(2, C::Transmit, QString());
        QCOMPARE(optionCells(f.store, 2), QStringList(6, QString()));
        QCOMPARE(f.store.undoStack()->count(), 0);
    }

    void passingThroughKeepsChosenSettings()
    {
        // Entering and leaving the receive cell of a channel with a tone must not reset it.
        Fixture f;
        f.setRow(4, {QStringLiteral("438.50000"), QString(), QStringLiteral("67.0HZ"), QString(),
                     QStringLiteral("Narrow"), QStringLiteral("Low"), QString(), QStringLiteral("ON")});
        f.click(4, C::Receive);
        QVERIFY(f.frequencyBox(4, C::Receive));
        f.click(4, C::Number);
        QCOMPARE(optionCells(f.store, 4),
                 (QStringList{QStringLiteral("67.0HZ"), QStringLiteral("0FF"), QStringLiteral("Narrow"),
                              QStringLiteral("Low"), QStringLiteral("ON"), QStringLiteral("ON")}));
        QVERIFY(!f.grid.isEditing()); // the channel column has no editor
    }

    void typingOverAFilledFrequency()
    {
        // Entering a filled cell selects its text: the first digit typed replaces it, and the
        // nine-character limit then holds for the new text.
        Fixture f;
        f.setRow(1, {QStringLiteral("435.12500")});
        f.click(1, C::Receive);
        QLineEdit *box = f.frequencyBox(1, C::Receive);
        QVERIFY(box);
        QVERIFY(box->hasFocus());
        QCOMPARE(box->selectedText(), QStringLiteral("435.12500"));
        QTest::keyClicks(box, QStringLiteral("446.006251"));
        QCOMPARE(box->text(), QStringLiteral("446.00625"));
        QTest::keyClick(box, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(cell(f.store, 1, C::Receive), QStringLiteral("446.00625"));
    }

    void listCellsNeedAFrequency()
    {
        Fixture f;
        f.click(5, C::Decode);
        QVERIFY(!f.editor(5, C::Decode));
        f.typeFrequency(5, C::Receive, QStringLiteral("145"));
        f.click(5, C::Decode);
        auto *combo = qobject_cast<QComboBox *>(f.editor(5, C::Decode));
        QVERIFY(combo);
        QCOMPARE(combo->objectName(), QStringLiteral("Combo22"));
        QCOMPARE(combo->count(), 206);
        QCOMPARE(combo->currentText(), QStringLiteral("0FF")); // opens on the cell's own entry
    }

    void choosingAnEntryWritesExactlyIt_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("entry");
        QTest::newRow("start signalling") << int(C::TxStartSignaling) << QStringLiteral("Dual audio group 3");
        QTest::newRow("silent mode, two blanks") << int(C::SilentMode) << QStringLiteral("QT/DQT or  Receives signaling");
        QTest::newRow("inverted DCS") << int(C::Encode) << QStringLiteral("D754I");
        QTest::newRow("busy lockout") << int(C::BusyLockout) << QStringLiteral("ON");
    }
    void choosingAnEntryWritesExactlyIt()
    {
        QFETCH(int, column);
        QFETCH(QString, entry);
        Fixture f;
        f.setRow(7, {QString(), QStringLiteral("446.00625")});
        f.click(7, static_cast<C>(column));
        auto *combo = qobject_cast<QComboBox *>(f.editor(7, static_cast<C>(column)));
        QVERIFY(combo);
        const int position = combo->findText(entry);
        QVERIFY(position >= 0);
        combo->setCurrentIndex(position);
        emit combo->activated(position); // what a click on the entry in the open list does
        QCOMPARE(cell(f.store, 7, static_cast<C>(column)), entry);
        QTRY_VERIFY(!f.editor(7, static_cast<C>(column))); // and the list closes
    }

    void arrowKeysMoveWithoutChangingLists()
    {
        Fixture f;
        f.setRow(2, {QStringLiteral("430.00000"), QString(), QStringLiteral("0FF"), QStringLiteral("0FF"),
                     QStringLiteral("Wide"), QStringLiteral("High"), QStringLiteral("ON"), QStringLiteral("OFF")});
        f.setRow(3, {QStringLiteral("431.00000"), QString(), QStringLiteral("0FF"), QStringLiteral("0FF"),
                     QStringLiteral("Narrow"), QStringLiteral("High"), QStringLiteral("ON"), QStringLiteral("OFF")});
        f.click(2, C::Bandwidth);
        QWidget *combo = f.editor(2, C::Bandwidth);
        QVERIFY(combo);
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(f.grid.currentIndex().row(), 2);
        QCOMPARE(cell(f.store, 2, C::Bandwidth), QStringLiteral("Wide"));
        QCOMPARE(cell(f.store, 3, C::Bandwidth), QStringLiteral("Narrow"));
        QVERIFY(qobject_cast<QComboBox *>(f.editor(3, C::Bandwidth)));
    }

    void refillDropsTheOpenEditor()
    {
        Fixture f;
        f.click(1, C::Receive);
        QLineEdit *box = f.frequencyBox(1, C::Receive);
        QVERIFY(box);
        QTest::keyClicks(box, QStringLiteral("438"));
        f.store.replaceDocument(RadioDocument::cleared(), QStringLiteral("New"));
        QCoreApplication::processEvents();
        QCOMPARE(cell(f.store, 1, C::Receive), QString());
        QVERIFY(!f.grid.isEditing());
    }

    void commitOpenEditorWritesTheBox()
    {
        Fixture f;
        f.click(9, C::Receive);
        QTest::keyClicks(f.frequencyBox(9, C::Receive), QStringLiteral("446.1"));
        f.grid.commitOpenEditor();
        QCOMPARE(cell(f.store, 9, C::Receive), QStringLiteral("446.10000"));
    }
};

QTEST_MAIN(TestChannelGrid)
#include "tst_channelgrid.moc"
