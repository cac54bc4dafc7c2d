// What a screen reader and a keyboard-only user meet: the names of the controls as Qt's
// accessibility interfaces hand them to the reader, the grid's cells read with their channel and
// column, every command within reach of a key, and the dialogs' Enter and Escape.
#include "access/aboutwindow.h"
#include "access/closedialog.h"
#include "access/helpwindow.h"
#include "access/passwordform.h"
#include "access/remarksform.h"
#include "access/userguidewindow.h"
#include "accessfixtures.h"
#include "codec/radioimage.h"
#include "documentfixtures.h"
#include "editor/bandmapdialog.h"
#include "editor/channelgrid.h"
#include "editor/channeltablemodel.h"
#include "editor/choicebox.h"
#include "editor/documentstore.h"
#include "editor/dtmfgroupdialog.h"
#include "editor/fleetdialog.h"
#include "editor/licencedialog.h"
#include "editor/mainwindow.h"
#include "editor/plancommands.h"
#include "editor/problemspanel.h"
#include "editor/promptdialog.h"
#include "editor/transferdialog.h"
#include "gridfixture.h"
#include "translations/language.h"

#include <QAccessible>
#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QTranslator>

namespace {

using C = ChannelColumn;

// Roles a user acts on or reads as a whole: each must be named, or the reader says only "button".
bool needsName(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::ProgressBar:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::PageTab:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ToolBar:
    case QAccessible::StatusBar:
    case QAccessible::Dialog:
    case QAccessible::Window:
    case QAccessible::Graphic:
        return true;
    default:
        return false;
    }
}

// Where the walk does not go on: a list's or a grid's items are named by their model (the grid's
// are checked cell by cell below).
bool holdsItems(QAccessible::Role role)
{
    return role == QAccessible::List || role == QAccessible::Table || role == QAccessible::Tree ||
           role == QAccessible::MenuBar || role == QAccessible::PopupMenu;
}

QString describe(QAccessibleInterface *node)
{
    QObject *object = node->object();
    return QStringLiteral("%1 \"%2\" (role 0x%3)")
        .arg(object ? QString::fromLatin1(object->metaObject()->className()) : QStringLiteral("item"),
             object ? object->objectName() : QString())
        .arg(int(node->role()), 0, 16);
}

// Every shown control under widget that a reader would announce without a name, or without a role.
void collectUnnamed(QAccessibleInterface *node, QStringList &unnamed)
{
    if (!node || !node->isValid() || node->state().invisible)
        return;
    const QAccessible::Role role = node->role();
    if (role == QAccessible::NoRole)
        unnamed << describe(node) + QStringLiteral(": no role");
    else if (needsName(role) && node->text(QAccessible::Name).trimmed().isEmpty())
        unnamed << describe(node);
    if (holdsItems(role))
        return;
    for (int i = 0; i < node->childCount(); ++i)
        collectUnnamed(node->child(i), unnamed);
}

QStringList unnamedControls(QWidget *window)
{
    QStringList unnamed;
    collectUnnamed(QAccessible::queryAccessibleInterface(window), unnamed);
    return unnamed;
}

// Shows window and waits until its children are laid out and shown, as a reader meets them.
void showWindow(QWidget *window)
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

// Every action of the menus below bar, with the path a user follows to it.
void collectMenuActions(QMenu *menu, const QString &path, QList<std::pair<QString, QAction *>> &out)
{
    for (QAction *a : menu->actions()) {
        if (a->isSeparator())
            continue;
        const QString here = path + QStringLiteral(" > ") + a->text();
        if (a->menu())
            collectMenuActions(a->menu(), here, out);
        else
            out.append({here, a});
    }
}

bool hasMnemonic(const QString &text)
{
    return !QKeySequence::mnemonic(text).isEmpty();
}

void useLanguage(Language::Choice choice)
{
    for (QTranslator *t : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    Language::install(qApp, choice);
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        AccessFixtures::prepareAccessTests();
        QAccessible::setActive(true);
    }
    void cleanup() { useLanguage(Language::Choice::English); }

    void gridCellsReadWithChannelAndColumn_data();
    void gridCellsReadWithChannelAndColumn();
    void openCellEditorIsNamedAfterItsCell();
    void everyControlIsNamed_data();
    void everyControlIsNamed();
    void everyCommandHasAKey();
    void tabOrderFollowsTheLayout_data() { everyControlIsNamed_data(); }
    void tabOrderFollowsTheLayout();
    void dialogsTakeEnterAndEscape_data();
    void dialogsTakeEnterAndEscape();
    void columnsHoldTheirTexts_data();
    void columnsHoldTheirTexts();
    void progressReadsInBlocks();
    void refusedEntryIsMarkedBesideItsColour();
    void statusMessagesReachTheReader();
};

void TestAccessibility::gridCellsReadWithChannelAndColumn_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("read");
    const int en = int(Language::Choice::English);
    const int zh = int(Language::Choice::Chinese);
    QTest::newRow("frequency") << en << 12 << int(C::Receive)
                               << QStringLiteral("Channel 12, Receiving frequency, 438.50000");
    QTest::newRow("list entry") << en << 12 << int(C::Power) << QStringLiteral("Channel 12, Powe, High");
    QTest::newRow("empty name") << en << 12 << int(C::Name) << QStringLiteral("Channel 12, Name, empty");
    QTest::newRow("channel not in use")
        << en << 3 << int(C::Transmit) << QStringLiteral("Channel 3, Transmitting frequency, empty");
    // The header's line break and widening blanks are not read out.
    QTest::newRow("padded header") << en << 12 << int(C::SilentMode)
                                   << QStringLiteral("Channel 12, Silent mode, 0FF");
    QTest::newRow("number column") << en << 12 << int(C::Number) << QStringLiteral("Channel 12");
    QTest::newRow("Chinese") << zh << 12 << int(C::Receive) << QStringLiteral("信道 12，接收频率，438.50000");
    QTest::newRow("Chinese empty") << zh << 12 << int(C::Name) << QStringLiteral("信道 12，名称，空");
    QTest::newRow("Chinese name") << zh << 13 << int(C::Name) << QStringLiteral("信道 13，名称，中继台");
}

void TestAccessibility::gridCellsReadWithChannelAndColumn()
{
    QFETCH(int, language);
    QFETCH(int, channel);
    QFETCH(int, column);
    QFETCH(QString, read);
    useLanguage(Language::Choice(language));
    ChannelTable table;
    for (int ch : {12, 13}) {
        table.setText(ch, C::Receive, QStringLiteral("438.50000"));
        table.setText(ch, C::Transmit, QStringLiteral("438.50000"));
        table.setText(ch, C::Power, QStringLiteral("High"));
        table.setText(ch, C::SilentMode, QStringLiteral("0FF"));
    }
    table.setText(13, C::Name, QStringLiteral("中继台"));
    DocumentStore store;
    store.changeChannels(table, QStringLiteral("fixture"));
    ChannelGrid grid(&store);
    grid.resize(1400, 700);
    showWindow(&grid);

    // What Qt's table interface hands the reader for the cell, not only what the model says.
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(&grid);
    QVERIFY(view && view->tableInterface());
    QAccessibleInterface *cell = view->tableInterface()->cellAt(channel - 1, column);
    QVERIFY(cell);
    QCOMPARE(cell->text(QAccessible::Name), read);
}

void TestAccessibility::openCellEditorIsNamedAfterItsCell()
{
    ChannelTable table;
    table.setText(5, C::Receive, QStringLiteral("145.50000"));
    table.setText(5, C::Transmit, QStringLiteral("145.50000"));
    GridFixture fixture(table);
    for (const auto &[column, name] :
         {std::pair(C::Receive, "Channel 5, Receiving frequency"),
          std::pair(C::Decode, "Channel 5, CT/DCS Decode, 0FF"), std::pair(C::Name, "Channel 5, Name")}) {
        fixture.click(5, column);
        QWidget *editor = QApplication::focusWidget();
        QVERIFY(editor && fixture.grid.isAncestorOf(editor));
        // The box itself, or the line inside an editable list: the focused object names the cell.
        QAccessibleInterface *focused = QAccessible::queryAccessibleInterface(editor);
        QString named = focused->text(QAccessible::Name);
        if (named.isEmpty() && editor->parentWidget())
            named = QAccessible::queryAccessibleInterface(editor->parentWidget())->text(QAccessible::Name);
        QCOMPARE(named, QString::fromUtf8(name));
    }
}

void TestAccessibility::everyControlIsNamed_data()
{
    QTest::addColumn<QString>("window");
    for (const char *name :
         {"main window: channels", "main window: function options", "main window: dual audio groups",
          "problems panel", "band map", "read dialog", "write dialog", "several radios", "licence profile",
          "dual audio group", "prompt", "login", "password", "remarks", "closing", "help", "about",
          "user guide"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

namespace {

// The window of a row of everyControlIsNamed_data, shown; own holds it when the test owns it.
QWidget *openWindow(const QString &window, MainWindow &main, AccessFixtures::Folder &files,
                    std::unique_ptr<QWidget> &shown)
{
    QWidget *checked = nullptr;
    const auto page = [&](int index) {
        showWindow(&main);
        main.pages()->setCurrentIndex(index);
        QCoreApplication::processEvents(); // the page is built on its first showing
        checked = &main;
    };
    const auto own = [&](QWidget *w) {
        shown.reset(w);
        showWindow(w);
        checked = w;
    };
    if (window == QLatin1String("main window: channels"))
        page(0);
    else if (window == QLatin1String("main window: function options"))
        page(1);
    else if (window == QLatin1String("main window: dual audio groups"))
        page(2);
    else if (window == QLatin1String("problems panel")) {
        page(0);
        main.planCommands()->showProblems();
        QCoreApplication::processEvents();
    } else if (window == QLatin1String("band map")) {
        showWindow(&main);
        main.planCommands()->showBandMap();
        checked = main.planCommands()->bandMap();
        if (checked)
            (void)QTest::qWaitForWindowExposed(checked);
    } else if (window == QLatin1String("read dialog"))
        own(new TransferDialog(TransferDialog::Kind::Read));
    else if (window == QLatin1String("write dialog"))
        own(new TransferDialog(TransferDialog::Kind::Write));
    else if (window == QLatin1String("several radios"))
        own(new FleetDialog({QStringLiteral("/dev/ttyUSB0"), QStringLiteral("/dev/ttyUSB1")}, RadioImage()));
    else if (window == QLatin1String("licence profile"))
        own(new LicenceDialog(LicenceProfile()));
    else if (window == QLatin1String("dual audio group"))
        own(new DtmfGroupDialog(main.store()));
    else if (window == QLatin1String("prompt"))
        own(new PromptDialog());
    else if (window == QLatin1String("login"))
        own(new LoginWindow(files.folder));
    else if (window == QLatin1String("password"))
        own(new PasswordForm(files.folder));
    else if (window == QLatin1String("remarks"))
        own(new RemarksForm(files.folder));
    else if (window == QLatin1String("closing"))
        own(new CloseDialog());
    else if (window == QLatin1String("help"))
        own(new HelpWindow());
    else if (window == QLatin1String("about"))
        own(new AboutWindow());
    else if (window == QLatin1String("user guide"))
        own(new UserGuideWindow());
    return checked;
}

// One window of the program shown as the user meets it, over a plan with channels in use.
struct ShownWindow {
    AccessFixtures::Folder files{"123456", "Acme", {}};
    MainWindow main;
    std::unique_ptr<QWidget> owned;
    QWidget *window = nullptr;

    explicit ShownWindow(const QString &which)
    {
        main.store()->replaceDocument(Fixtures::richDocument(), QStringLiteral("fixture"));
        window = openWindow(which, main, files, owned);
    }
};

} // namespace

void TestAccessibility::everyControlIsNamed()
{
    QFETCH(QString, window);
    const ShownWindow shown(window);
    QVERIFY(shown.window);
    const QStringList unnamed = unnamedControls(shown.window);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("\n"))));
}

// Tab goes through a window's controls as they are read: along a row to the right, then down, or
// over to a column on the right; never back up and to the left.
void TestAccessibility::tabOrderFollowsTheLayout()
{
    QFETCH(QString, window);
    const ShownWindow shown(window);
    QWidget *top = shown.window;
    QVERIFY(top);
    QCoreApplication::processEvents();
    const auto takesTab = [top](QWidget *w) {
        return top->isAncestorOf(w) && w->isVisibleTo(top) && w->isEnabled() &&
               (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->window() == top;
    };
    // From where the keys are when the window opens, once round.
    QWidget *first = top->focusWidget() && takesTab(top->focusWidget()) ? top->focusWidget() : nullptr;
    QList<QWidget *> chain;
    int steps = 0; // the chain is a ring; a window with nothing to Tab to would go round for ever
    for (QWidget *w = first ? first : top->nextInFocusChain(); w && ++steps < 5000;
         w = w->nextInFocusChain()) {
        if (!takesTab(w))
            continue;
        if (w == first && !chain.isEmpty())
            break;
        if (!first)
            first = w;
        chain << w;
    }
    const auto place = [](QWidget *w) {
        return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    };
    // The keys may start inside the window (the main window's grid); going round, they come back
    // once to the control at the top left.
    const auto topLeft = std::min_element(chain.cbegin(), chain.cend(), [&place](QWidget *x, QWidget *y) {
        return std::pair(place(x).top(), place(x).left()) < std::pair(place(y).top(), place(y).left());
    });
    QStringList backwards;
    for (qsizetype i = 1; i < chain.size(); ++i) {
        if (topLeft != chain.cend() && chain.at(i) == *topLeft)
            continue;
        const QRect a = place(chain.at(i - 1));
        const QRect b = place(chain.at(i));
        const bool sameRow = std::abs(b.center().y() - a.center().y()) < std::min(a.height(), b.height()) / 2;
        const bool onward =
            sameRow ? b.left() >= a.left() : (b.center().y() > a.center().y() || b.left() >= a.right());
        if (!onward)
            backwards
                << QStringLiteral("%1 -> %2").arg(chain.at(i - 1)->objectName(), chain.at(i)->objectName());
    }
    QVERIFY2(backwards.isEmpty(), qPrintable(backwards.join(QStringLiteral("\n"))));
}

void TestAccessibility::everyCommandHasAKey()
{
    MainWindow main;
    showWindow(&main);
    main.planCommands()->showProblems(); // its actions are made with the menu, but shown anyway
    QList<std::pair<QString, QAction *>> actions;
    for (QAction *top : main.menuBar()->actions()) {
        if (top->menu()) {
            QVERIFY2(hasMnemonic(top->text()), qPrintable(top->text()));
            collectMenuActions(top->menu(), top->text(), actions);
        } else {
            actions.append({top->text(), top});
        }
    }
    QStringList unreachable;
    for (const auto &[path, action] : actions) {
        if (action->shortcut().isEmpty() && !hasMnemonic(action->text()))
            unreachable << path;
    }
    QVERIFY2(unreachable.isEmpty(), qPrintable(unreachable.join(QStringLiteral("\n"))));
    // A toolbar button takes no focus: its command must also be in a menu, or have a key.
    const QSet<QAction *> inMenus = [&] {
        QSet<QAction *> set;
        for (const auto &entry : actions)
            set.insert(entry.second);
        return set;
    }();
    for (int c = 0; c < int(MainWindow::Command::CommandCount); ++c) {
        QAction *a = main.action(MainWindow::Command(c));
        QVERIFY2(inMenus.contains(a) || !a->shortcut().isEmpty(), qPrintable(a->objectName()));
    }
    // Menu mnemonics clash within a menu only at the user's cost: the key then only moves.
    QStringList clashes;
    std::function<void(QMenu *)> checkClashes = [&](QMenu *menu) {
        QHash<QKeySequence, QString> seen;
        for (QAction *a : menu->actions()) {
            const QKeySequence key = QKeySequence::mnemonic(a->text());
            if (!key.isEmpty() && seen.contains(key))
                clashes << seen.value(key) + QStringLiteral(" / ") + a->text();
            seen.insert(key, a->text());
            if (a->menu())
                checkClashes(a->menu());
        }
    };
    for (QAction *top : main.menuBar()->actions())
        if (top->menu())
            checkClashes(top->menu());
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QStringLiteral("\n"))));
}

void TestAccessibility::dialogsTakeEnterAndEscape_data()
{
    QTest::addColumn<QString>("dialog");
    for (const char *name : {"read dialog", "licence profile", "dual audio group", "prompt", "remarks",
                             "password", "closing", "about", "user guide", "help"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestAccessibility::dialogsTakeEnterAndEscape()
{
    QFETCH(QString, dialog);
    AccessFixtures::Folder files("123456", "Acme", {});
    DocumentStore store;
    const auto make = [&]() -> QDialog * {
        if (dialog == QLatin1String("read dialog"))
            return new TransferDialog(TransferDialog::Kind::Read);
        if (dialog == QLatin1String("licence profile"))
            return new LicenceDialog(LicenceProfile());
        if (dialog == QLatin1String("dual audio group"))
            return new DtmfGroupDialog(&store);
        if (dialog == QLatin1String("prompt"))
            return new PromptDialog();
        if (dialog == QLatin1String("remarks"))
            return new RemarksForm(files.folder);
        if (dialog == QLatin1String("password"))
            return new PasswordForm(files.folder);
        if (dialog == QLatin1String("closing"))
            return new CloseDialog();
        if (dialog == QLatin1String("about"))
            return new AboutWindow();
        if (dialog == QLatin1String("user guide"))
            return new UserGuideWindow();
        return new HelpWindow();
    };
    // Escape closes without taking anything.
    {
        std::unique_ptr<QDialog> d(make());
        showWindow(d.get());
        QVERIFY(QTest::qWaitForWindowActive(d.get()));
        QSignalSpy rejected(d.get(), &QDialog::rejected);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : d.get(), Qt::Key_Escape);
        QCOMPARE(rejected.size(), 1);
    }
    // Enter presses the default button: the one that goes ahead, where there is one.
    {
        std::unique_ptr<QDialog> d(make());
        showWindow(d.get());
        QVERIFY(QTest::qWaitForWindowActive(d.get()));
        QPushButton *fallback = nullptr;
        for (QPushButton *b : d->findChildren<QPushButton *>()) {
            if (b->isDefault() || (b->autoDefault() && b->hasFocus()))
                fallback = b;
        }
        if (d->findChildren<QPushButton *>().isEmpty())
            return; // a window to read, with nothing to confirm: Escape alone
        QVERIFY2(fallback, "no default button");
        // The code boxes of the dual audio groups refuse Enter on purpose: there it presses "Sure"
        // once Tab has gone to it.
        if (dialog == QLatin1String("dual audio group")) {
            fallback = d->findChild<QPushButton *>(QStringLiteral("sureButton"));
            fallback->setFocus(Qt::TabFocusReason);
        }
        QSignalSpy clicked(fallback, &QPushButton::clicked);
        // What the button then opens (a message that the name was kept) is answered.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&d] {
            if (auto *other = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                other && other != d.get())
                other->reject();
        });
        closer.start(10);
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : d.get();
        if (qobject_cast<QLineEdit *>(target) == nullptr && qobject_cast<QPushButton *>(target) == nullptr)
            target = d.get();
        QTest::keyClick(target, Qt::Key_Return);
        QCOMPARE(clicked.size(), 1);
    }
}

void TestAccessibility::progressReadsInBlocks()
{
    TransferDialog dialog(TransferDialog::Kind::Write);
    showWindow(&dialog);
    dialog.setProgress(40, 135);
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(dialog.progressBar());
    QCOMPARE(bar->text(QAccessible::Name), QStringLiteral("block 40 of 135"));
    QCOMPARE(dialog.progressBar()->text(), QStringLiteral("block 40 of 135"));
    useLanguage(Language::Choice::Chinese);
    dialog.setProgress(41, 135);
    QCOMPARE(bar->text(QAccessible::Name), QStringLiteral("第 41 块，共 135 块"));
}

void TestAccessibility::statusMessagesReachTheReader()
{
    // Qt 6.4 has no announcement event: the status bar's name follows its message (the change is
    // sent as a name change, which only a running accessibility bus sees: scripts/a11y-check).
    MainWindow main;
    showWindow(&main);
    main.statusBar()->showMessage(QStringLiteral("Written to Virtual radio: 135 blocks in 12 s, checked."));
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(main.statusBar());
    QCOMPARE(bar->role(), QAccessible::StatusBar);
    QCOMPARE(bar->text(QAccessible::Name),
             QStringLiteral("Written to Virtual radio: 135 blocks in 12 s, checked."));
    main.statusBar()->clearMessage();
    QVERIFY(!bar->text(QAccessible::Name).isEmpty()); // still named when quiet
}

void TestAccessibility::columnsHoldTheirTexts_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("name");
    QTest::newRow("English") << int(Language::Choice::English) << QStringLiteral("Gate 2 north side");
    QTest::newRow("Chinese") << int(Language::Choice::Chinese)
                             << QStringLiteral("北门保安对讲中继台北门保安对讲中继");
}

// No header, entry or name is cut: every column is as wide as its widest text, in either language.
void TestAccessibility::columnsHoldTheirTexts()
{
    QFETCH(int, language);
    QFETCH(QString, name);
    useLanguage(Language::Choice(language));
    ChannelTable table;
    table.setText(4, C::Receive, QStringLiteral("438.50000"));
    DocumentStore store;
    store.changeChannels(table, QStringLiteral("fixture"));
    ChannelGrid grid(&store);
    grid.resize(600, 400); // narrower than the columns: the grid scrolls rather than cutting
    showWindow(&grid);
    table.setText(4, C::Name, name);
    store.changeChannels(table, QStringLiteral("name"));
    const QFontMetrics cells = grid.fontMetrics();
    const QFontMetrics headers = grid.horizontalHeader()->fontMetrics();
    for (int c = 1; c < kChannelColumnCount; ++c) {
        const FieldInfo &info = OptionLists::channelColumn(ChannelColumn(c));
        int widest = 0;
        for (const QString &entry : OptionLists::shownEntries(info.entries))
            widest = std::max(widest, cells.horizontalAdvance(entry));
        // A header may take two lines, broken between words; no word is cut.
        for (const QString &word : info.caption().simplified().split(QLatin1Char(' ')))
            widest = std::max(widest, headers.horizontalAdvance(word));
        QVERIFY2(grid.columnWidth(c) >= widest, qPrintable(info.caption()));
    }
    QVERIFY2(grid.columnWidth(int(C::Name)) > cells.horizontalAdvance(name),
             qPrintable(QString::number(grid.columnWidth(int(C::Name)))));
}

// Red alone says nothing to a user who does not see it, or under a palette where it does not show.
void TestAccessibility::refusedEntryIsMarkedBesideItsColour()
{
    ChoiceBox box({QStringLiteral("High"), QStringLiteral("Low")});
    box.setCaption(QStringLiteral("Powe"));
    showWindow(&box);
    box.showEntry(QStringLiteral("High"));
    const auto marked = [&box] {
        const QList<QAction *> actions = box.lineEdit()->actions();
        return std::any_of(actions.cbegin(), actions.cend(), [](QAction *a) { return a->isVisible(); });
    };
    QVERIFY(!marked());
    for (const char *typed : {"Lox", "Low"}) {
        box.lineEdit()->selectAll();
        QTest::keyClicks(box.lineEdit(), QString::fromLatin1(typed));
        const bool refused = QByteArray(typed) == "Lox";
        QCOMPARE(marked(), refused);
        QCOMPARE(box.lineEdit()->palette().color(QPalette::Text) == QColor(Qt::red), refused);
    }
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
