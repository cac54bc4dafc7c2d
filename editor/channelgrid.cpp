#include "editor/channelgrid.h"

#include "editor/channeldelegate.h"
#include "editor/channeledits.h"
#include "editor/channeltablemodel.h"
#include "editor/choicebox.h"
#include "editor/commandaction.h"
#include "editor/documentstore.h"
#include "editor/statusnote.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

namespace {

constexpr int kMaxListedRefusals = 12;
// How many channels the grid asks room for.
constexpr int kChannelsShown = 20;

QItemSelectionModel::SelectionFlags channelSelection(QItemSelectionModel::SelectionFlags flags,
                                                     const QModelIndex &index, const QEvent *event,
                                                     const QItemSelectionModel *selection)
{
    // A right click inside the selection keeps it: the context menu's commands are for all of it.
    if (event && event->type() == QEvent::MouseButtonPress && index.isValid() &&
        static_cast<const QMouseEvent *>(event)->button() == Qt::RightButton && selection->isSelected(index))
        return QItemSelectionModel::NoUpdate;
    // A plain click selects at once: the view would wait for the release when the cell is already
    // selected, but the cell's editor opens on the press and takes that release, which would leave
    // a whole channel selected under a single-cell click (and Delete would clear all of it).
    if (event && event->type() == QEvent::MouseButtonPress && index.isValid()) {
        const auto modifiers = static_cast<const QMouseEvent *>(event)->modifiers();
        if (!(modifiers & (Qt::ShiftModifier | Qt::ControlModifier)))
            flags = QItemSelectionModel::ClearAndSelect;
    }
    // A click on a channel number selects the whole channel.
    if (index.isValid() && index.column() == 0 && flags != QItemSelectionModel::NoUpdate)
        return flags | QItemSelectionModel::Rows;
    return flags;
}

QString cellCount(qsizetype count)
{
    return count == 1 ? ChannelGrid::tr("1 cell") : ChannelGrid::tr("%1 cells").arg(count);
}

// A column's header as a step names it.
QString header(int column)
{
    return OptionLists::channelColumn(static_cast<ChannelColumn>(column)).caption().trimmed();
}

// The width of a list's widest entry. Only the few entries with the most characters are measured:
// the tone lists have over two hundred entries, and the grid is laid out at every start.
int widestEntry(const QStringList &entries, const QFontMetrics &metrics)
{
    constexpr qsizetype kMeasured = 8;
    QStringList longest = entries;
    const auto end = longest.begin() + std::min(kMeasured, longest.size());
    std::partial_sort(longest.begin(), end, longest.end(),
                      [](const QString &a, const QString &b) { return a.size() > b.size(); });
    int widest = 0;
    for (auto entry = longest.begin(); entry != end; ++entry)
        widest = std::max(widest, metrics.horizontalAdvance(*entry));
    return widest;
}

// The narrowest width in which a header text fits on two lines, broken between words.
int twoLineWidth(const QString &text, const QFontMetrics &metrics)
{
    const QStringList words = text.simplified().split(QLatin1Char(' '));
    int best = metrics.horizontalAdvance(words.join(QLatin1Char(' ')));
    for (int i = 1; i < words.size(); ++i) {
        const int first = metrics.horizontalAdvance(words.mid(0, i).join(QLatin1Char(' ')));
        const int second = metrics.horizontalAdvance(words.mid(i).join(QLatin1Char(' ')));
        best = std::min(best, std::max(first, second));
    }
    return best;
}

// Column 0 once more, standing over the grid's left edge while the other columns scroll sideways.
// It shares the grid's model and selection, so a click on a number there is a click on the grid's
// number cell; it takes no focus, so a click hands the keys to the grid beneath.
class NumberColumn : public QTableView {
public:
    explicit NumberColumn(QTableView *grid) : QTableView(grid), m_grid(grid)
    {
        setObjectName(QStringLiteral("ChannelNumbers"));
        setAccessibleName(ChannelGrid::tr("Channel numbers"));
        verticalHeader()->hide(); // before the model, so that its 128 rows are never measured
        setModel(grid->model());
        setSelectionModel(grid->selectionModel());
        for (int c = 1; c < model()->columnCount(); ++c)
            setColumnHidden(c, true);
        setFocusPolicy(Qt::NoFocus);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setSelectionMode(grid->selectionMode());
        setAlternatingRowColors(grid->alternatingRowColors());
        setWordWrap(false);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        verticalHeader()->setDefaultSectionSize(grid->verticalHeader()->defaultSectionSize());
        horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        horizontalHeader()->setHighlightSections(false);
        horizontalHeader()->setDefaultAlignment(grid->horizontalHeader()->defaultAlignment());
        connect(verticalScrollBar(), &QAbstractSlider::valueChanged, grid->verticalScrollBar(),
                &QAbstractSlider::setValue);
        connect(grid->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
                &QAbstractSlider::setValue);
    }

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override
    {
        return channelSelection(QTableView::selectionCommand(index, event), index, event, selectionModel());
    }
    void contextMenuEvent(QContextMenuEvent *event) override
    {
        QContextMenuEvent copy(event->reason(), m_grid->viewport()->mapFromGlobal(event->globalPos()),
                               event->globalPos(), event->modifiers());
        QCoreApplication::sendEvent(m_grid->viewport(), &copy);
    }

private:
    QTableView *m_grid;
};

} // namespace

ChannelGrid::ChannelGrid(DocumentStore *store, QWidget *parent)
    : QTableView(parent), m_store(store), m_model(new ChannelTableModel(store, this))
{
    setObjectName(QStringLiteral("channelGrid"));
    setAccessibleName(tr("Channels"));
    setAccessibleDescription(tr("The arrow keys move from cell to cell and open its box; Enter opens a "
                                "list, Tab leaves the grid."));
    // Column 0 carries the channel numbers. Hidden before the model comes, so that the header's 128
    // rows are never measured for a size it will not show.
    verticalHeader()->hide();
    setModel(m_model);
    m_delegate = new ChannelDelegate(this);
    setItemDelegate(m_delegate);
    setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // The arrow keys move from cell to cell; Tab moves on to the next control, as everywhere else.
    setTabKeyNavigation(false);
    setAlternatingRowColors(true);
    setWordWrap(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 10);
    horizontalHeader()->setHighlightSections(false);
    // The header texts stay whole and wrap onto a second line, so that the columns can be as
    // narrow as their entries.
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter |
                                            Qt::Alignment(Qt::TextWordWrap));
    horizontalHeader()->setTextElideMode(Qt::ElideNone);
    // Sideways by pixels, so that a cell can be brought out exactly from under the number column.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The names take what a wider window gives: they are the one column with long texts.
    horizontalHeader()->setStretchLastSection(true);
    sizeColumnsToContents();
    m_numbers = new NumberColumn(this);
    m_numbers->horizontalHeader()->setTextElideMode(Qt::ElideNone);
    viewport()->stackUnder(m_numbers);
    placeNumberColumn();
    connect(store, &DocumentStore::aboutToReplace, this, &ChannelGrid::discardOpenEditor);
    connect(store, &DocumentStore::channelsChanged, this, &ChannelGrid::fitNameColumn);

    addEditAction(tr("Cu&t"), "cutAction", tr("Cut the selected cells"), QKeySequence::Cut,
                  &ChannelGrid::cut);
    addEditAction(tr("&Copy"), "copyAction", tr("Copy the selected cells"), QKeySequence::Copy,
                  &ChannelGrid::copy);
    addEditAction(tr("&Paste"), "pasteAction",
                  tr("Paste the copied cells, starting at the top left cell of the selection"),
                  QKeySequence::Paste, &ChannelGrid::paste);
    addEditAction(tr("Clear cells"), "clearCellsAction", tr("Empty the selected cells"), QKeySequence::Delete,
                  &ChannelGrid::clearSelectedCells);
    addEditAction(tr("Fill down"), "fillDownAction",
                  tr("Copy the top cell of the selection into the cells below it"),
                  QKeySequence(Qt::CTRL | Qt::Key_D), &ChannelGrid::fillDown);
    m_actions << nullptr; // a separator
    addEditAction(tr("Insert channel"), "insertChannelAction",
                  tr("Insert an empty channel, moving the channels below it down by one"),
                  QKeySequence(Qt::CTRL | Qt::Key_I), &ChannelGrid::insertChannel);
    addEditAction(tr("Delete channels"), "deleteChannelsAction",
                  tr("Delete the selected channels, moving the channels below them up"),
                  QKeySequence(Qt::CTRL | Qt::Key_Delete), &ChannelGrid::deleteChannels);
    addEditAction(tr("Move channels up"), "moveChannelsUpAction", tr("Move the selected channels up by one"),
                  QKeySequence(Qt::CTRL | Qt::Key_Up), &ChannelGrid::moveChannelsUp);
    addEditAction(tr("Move channels down"), "moveChannelsDownAction",
                  tr("Move the selected channels down by one"), QKeySequence(Qt::CTRL | Qt::Key_Down),
                  &ChannelGrid::moveChannelsDown);
    addEditAction(tr("Clear c&hannels"), "clearChannelsAction",
                  tr("Empty the selected channels, leaving them in place"), QKeySequence(),
                  &ChannelGrid::clearChannels);
    // The list keeps a null for the separator; hand it out as a real separator action.
    for (QAction *&a : m_actions) {
        if (!a) {
            a = new QAction(this);
            a->setSeparator(true);
        }
    }
}

QAction *ChannelGrid::addEditAction(const QString &text, const char *name, const QString &toolTip,
                                    const QKeySequence &shortcut, void (ChannelGrid::*slot)())
{
    QAction *action = makeCommandAction(this, text, name, toolTip, {shortcut});
    // The keys work while the grid or one of its cell editors has the focus; a text box that
    // has its own use for the key (Delete, Ctrl+C) keeps it.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(action, &QAction::triggered, this, slot);
    addAction(action);
    m_actions << action;
    return action;
}

void ChannelGrid::commitOpenEditor()
{
    if (state() != QAbstractItemView::EditingState)
        return;
    if (QWidget *editor = indexWidget(currentIndex()))
        commitData(editor);
}

void ChannelGrid::discardOpenEditor()
{
    if (state() != QAbstractItemView::EditingState)
        return;
    if (QWidget *editor = indexWidget(currentIndex()))
        closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

void ChannelGrid::sizeColumnsToContents()
{
    const QFontMetrics cells = fontMetrics();
    const QFontMetrics headers = horizontalHeader()->fontMetrics();
    const int headerMargins = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this) + 2;
    const int cellMargins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 2;
    for (int c = 0; c < kChannelColumnCount; ++c) {
        const auto column = static_cast<ChannelColumn>(c);
        const FieldInfo &info = OptionLists::channelColumn(column);
        int content = 0;
        if (column == ChannelColumn::Number)
            content = cells.horizontalAdvance(QString::number(kChannelCount));
        else if (ChannelTableModel::isFrequencyColumn(column)) // and the open box's own margins
            content = cells.horizontalAdvance(QStringLiteral("000.00000")) + cellMargins;
        else if (column == ChannelColumn::Name)
            content = cells.averageCharWidth() * kChannelNameLength + cellMargins;
        // A list's entries show whole; its open box reaches past the cell for its arrow.
        if (!info.entries.isEmpty()) {
            const int widest = widestEntry(OptionLists::shownEntries(info.entries), cells);
            m_delegate->setEntryWidth(column, widest);
            content = std::max(content, widest);
        }
        const int width =
            std::max(content + cellMargins, twoLineWidth(info.caption(), headers) + headerMargins);
        setColumnWidth(c, width);
    }
    horizontalHeader()->setMinimumHeight(2 * headers.lineSpacing() + headerMargins + 2);
}

void ChannelGrid::fitNameColumn(int firstRow, int lastRow)
{
    const int name = static_cast<int>(ChannelColumn::Name);
    const QFontMetrics cells = fontMetrics();
    const int cellMargins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 2;
    int widest = cells.averageCharWidth() * kChannelNameLength;
    for (int channel = firstRow; channel <= lastRow; ++channel)
        widest = std::max(
            widest, cells.horizontalAdvance(m_store->document().channels.text(channel, ChannelColumn::Name)));
    const int width = widest + 2 * cellMargins;
    if (width > columnWidth(name))
        setColumnWidth(name, width);
}

QSize ChannelGrid::sizeHint() const
{
    int width = 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    for (int c = 0; c < kChannelColumnCount; ++c)
        width += columnWidth(c);
    const int height = 2 * frameWidth() + horizontalHeader()->minimumHeight() +
                       kChannelsShown * verticalHeader()->defaultSectionSize() +
                       style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return {width, height};
}

void ChannelGrid::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    const int sideways = horizontalScrollBar()->value();
    QTableView::scrollTo(index, hint);
    if (!index.isValid() || !m_numbers)
        return;
    if (index.column() == 0) {
        // The numbers stand still: picking a channel by its number only scrolls up or down.
        horizontalScrollBar()->setValue(sideways);
        return;
    }
    const int covered = m_numbers->width() - visualRect(index).left();
    if (covered > 0)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - covered);
}

void ChannelGrid::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    placeNumberColumn();
}

void ChannelGrid::updateGeometries()
{
    QTableView::updateGeometries();
    placeNumberColumn();
}

void ChannelGrid::placeNumberColumn()
{
    if (!m_numbers)
        return;
    m_numbers->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
    m_numbers->setColumnWidth(0, columnWidth(0));
    m_numbers->setGeometry(frameWidth(), frameWidth(), columnWidth(0),
                           viewport()->height() + horizontalHeader()->height());
}

QItemSelectionModel::SelectionFlags ChannelGrid::selectionCommand(const QModelIndex &index,
                                                                  const QEvent *event) const
{
    return channelSelection(QTableView::selectionCommand(index, event), index, event, selectionModel());
}

void ChannelGrid::keyPressEvent(QKeyEvent *event)
{
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (tab && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        event->ignore();
        return;
    }
    QTableView::keyPressEvent(event);
}

void ChannelGrid::focusInEvent(QFocusEvent *event)
{
    // Keys that come to a grid with no current cell start at channel 1's frequency, the first cell
    // that takes typing (Qt would take the channel number under the frozen column). Its box opens
    // at the first key, not now: a box open from the start would commit its text at the first command.
    if (!currentIndex().isValid() && event->reason() != Qt::MouseFocusReason && m_model->rowCount() > 0) {
        const EditTriggers triggers = editTriggers();
        setEditTriggers(triggers & ~QAbstractItemView::CurrentChanged);
        selectionModel()->setCurrentIndex(m_model->index(0, int(ChannelColumn::Receive)),
                                          QItemSelectionModel::NoUpdate);
        setEditTriggers(triggers);
    }
    QTableView::focusInEvent(event);
    const bool byTab = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    if (byTab && state() != QAbstractItemView::EditingState && currentIndex().isValid())
        edit(currentIndex());
}

void ChannelGrid::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex before = currentIndex();
    QTableView::mousePressEvent(event);
    const QModelIndex at = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton &&
        !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) && at.isValid() && at == before &&
        at == currentIndex() && state() != QAbstractItemView::EditingState)
        edit(at);
}

void ChannelGrid::keyboardSearch(const QString &search)
{
    // Typing goes into the current cell or nowhere. A search by the typed letters would jump to
    // another channel whose cell begins so, and the rest of the word would go into that cell.
    const QModelIndex at = currentIndex();
    if (!at.isValid() || search.trimmed().isEmpty())
        return;
    showStatusNote(this,
                   at.column() == 0
                       ? tr("The channel numbers are fixed: move to a cell of channel %1 to type into it.")
                             .arg(at.row() + 1)
                       : tr("Channel %1 is not in use: type its receiving or transmitting frequency first.")
                             .arg(at.row() + 1));
}

void ChannelGrid::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    menu.addActions(m_actions);
    menu.exec(event->globalPos());
}

ChannelGrid::Rows ChannelGrid::selectedChannels() const
{
    Rows rows;
    const QModelIndexList indexes = selectionModel()->selectedIndexes();
    if (indexes.isEmpty()) {
        if (currentIndex().isValid())
            rows.first = rows.last = currentIndex().row() + 1;
        return rows;
    }
    rows.first = kChannelCount;
    rows.last = 1;
    for (const QModelIndex &index : indexes) {
        rows.first = std::min(rows.first, index.row() + 1);
        rows.last = std::max(rows.last, index.row() + 1);
    }
    return rows;
}

void ChannelGrid::selectChannels(int first, int last)
{
    const QModelIndex top = m_model->index(first - 1, 0);
    selectionModel()->setCurrentIndex(top, QItemSelectionModel::NoUpdate);
    selectionModel()->select(QItemSelection(top, m_model->index(last - 1, kChannelColumnCount - 1)),
                             QItemSelectionModel::ClearAndSelect);
}

void ChannelGrid::copy()
{
    commitOpenEditor();
    const QModelIndexList indexes = selectionModel()->selectedIndexes();
    ChannelEdits::CellRange range;
    if (indexes.isEmpty()) {
        if (!currentIndex().isValid())
            return;
        range = {currentIndex().row() + 1, currentIndex().row() + 1, currentIndex().column(),
                 currentIndex().column()};
    } else {
        range = {kChannelCount, 1, kChannelColumnCount - 1, 0};
        for (const QModelIndex &index : indexes) {
            range.firstRow = std::min(range.firstRow, index.row() + 1);
            range.lastRow = std::max(range.lastRow, index.row() + 1);
            range.firstColumn = std::min(range.firstColumn, index.column());
            range.lastColumn = std::max(range.lastColumn, index.column());
        }
    }
    // Whole channels go out with the column headers, as a spreadsheet expects.
    const bool wholeRows = range.firstColumn == 0 && range.lastColumn == kChannelColumnCount - 1;
    QApplication::clipboard()->setText(
        ChannelEdits::copyText(m_store->document().channels, range, wholeRows));
}

void ChannelGrid::cut()
{
    copy();
    clearCells(tr("Cut"));
}

QStringList ChannelGrid::pasteText(const QString &text)
{
    commitOpenEditor();
    const QList<ChannelEdits::Cell> cells = selectedCells();
    if (const std::optional<QString> single = ChannelEdits::oneValue(text); single && cells.size() > 1) {
        // One cell over several: each of them takes it, as in a spreadsheet. Whole channels would
        // take it in every column, which no value fits; one channel picked by its number takes it
        // as a paste at its number does, below.
        const bool wholeChannels = std::any_of(
            cells.begin(), cells.end(), [](const ChannelEdits::Cell &cell) { return cell.column == 0; });
        const Rows rows = selectedChannels();
        if (wholeChannels && rows.first != rows.last)
            return {
                tr("One value goes into cells of one column, not into whole channels: select those cells, "
                   "or click the first cell to paste from.")};
        if (!wholeChannels)
            return putCells(ChannelEdits::sameText(cells, *single),
                            tr("Paste into %1").arg(cellCount(cells.size())));
    }
    // From the top left of the selection, wherever the click that ended it was, else the current
    // cell. From a channel number, whole channels land column for column and anything else starts
    // at the first column that takes text.
    QModelIndex at = currentIndex();
    if (!cells.isEmpty()) {
        const auto top = std::min_element(cells.begin(), cells.end(),
                                          [](const auto &a, const auto &b) { return a.row < b.row; });
        const auto left = std::min_element(cells.begin(), cells.end(),
                                           [](const auto &a, const auto &b) { return a.column < b.column; });
        at = m_model->index(top->row - 1, left->column);
    }
    if (!at.isValid())
        at = m_model->index(0, 1);
    const ChannelEdits::PasteResult result =
        ChannelEdits::paste(m_store->document().channels, at.row() + 1, at.column(), text);
    if (!result.ok())
        return result.refusals;
    discardOpenEditor();
    m_store->changeChannels(result.table, tr("Paste %1 x %2 cells").arg(result.rows).arg(result.columns));
    return {};
}

void ChannelGrid::paste()
{
    showRefusals(tr("Paste"), tr("Nothing was pasted: these cells do not take the pasted text."),
                 pasteText(QApplication::clipboard()->text()));
}

void ChannelGrid::showRefusals(const QString &title, const QString &lead, const QStringList &refusals)
{
    if (refusals.isEmpty())
        return;
    QStringList shown = refusals.mid(0, kMaxListedRefusals);
    if (refusals.size() > kMaxListedRefusals)
        shown << tr("... and %1 more").arg(refusals.size() - kMaxListedRefusals);
    QMessageBox box(QMessageBox::Warning, title,
                    lead + QStringLiteral("\n\n") + shown.join(QLatin1Char('\n')), QMessageBox::Ok, this);
    box.exec();
}

QList<ChannelEdits::Cell> ChannelGrid::selectedCells() const
{
    QList<ChannelEdits::Cell> cells;
    const QModelIndexList indexes = selectionModel()->selectedIndexes();
    for (const QModelIndex &index : indexes)
        cells << ChannelEdits::Cell{index.row() + 1, index.column()};
    if (cells.isEmpty() && currentIndex().isValid())
        cells << ChannelEdits::Cell{currentIndex().row() + 1, currentIndex().column()};
    return cells;
}

QStringList ChannelGrid::putCells(const QList<ChannelEdits::CellText> &texts, const QString &stepText,
                                  bool fromEditor)
{
    const ChannelEdits::PasteResult result = ChannelEdits::putCells(m_store->document().channels, texts);
    if (!result.ok())
        return result.refusals;
    if (!fromEditor)
        discardOpenEditor();
    m_store->changeChannels(result.table, stepText);
    return {};
}

void ChannelGrid::fillDown()
{
    commitOpenEditor();
    QList<ChannelEdits::Cell> cells = selectedCells();
    // Cells of a single channel (one cell, or the whole channel picked by its number) take the
    // ones above them.
    const int row = cells.isEmpty() ? 0 : cells.constFirst().row;
    const bool oneChannel = std::all_of(cells.begin(), cells.end(),
                                        [row](const ChannelEdits::Cell &cell) { return cell.row == row; });
    if (oneChannel && row > 1) {
        for (qsizetype i = 0, n = cells.size(); i < n; ++i)
            cells << ChannelEdits::Cell{row - 1, cells.at(i).column};
    }
    const QList<ChannelEdits::CellText> texts =
        ChannelEdits::fillDownTexts(m_store->document().channels, cells);
    if (texts.isEmpty()) {
        showStatusNote(this, tr("Nothing to fill down: select the cells to fill below the ones to copy."));
        return;
    }
    showRefusals(tr("Fill down"), tr("Nothing was filled: these cells do not take the text above them."),
                 putCells(texts, tr("Fill down %1").arg(cellCount(texts.size()))));
}

void ChannelGrid::commitData(QWidget *editor)
{
    const QModelIndex at = currentIndex();
    auto *box = qobject_cast<ChoiceBox *>(editor);
    if (box && box->chosenEntry() >= 0 && at.isValid() && indexWidget(at) == editor) {
        QList<ChannelEdits::Cell> cells{{at.row() + 1, at.column()}};
        for (const ChannelEdits::Cell &cell : selectedCells()) {
            if (cell.column == at.column() && !cells.contains(cell))
                cells << cell;
        }
        if (cells.size() > 1) {
            const QString entry = box->chosenText();
            const QStringList refusals =
                putCells(ChannelEdits::sameText(cells, entry),
                         tr("Set %1, %2").arg(cellCount(cells.size()), header(at.column())), true);
            // Once the list has closed: a window over it now would take its focus, and the list would
            // be committed again as it lost it.
            if (!refusals.isEmpty()) {
                QMetaObject::invokeMethod(
                    this,
                    [this, refusals] {
                        showRefusals(tr("Set cells"),
                                     tr("Nothing was set: these cells do not take the chosen entry."),
                                     refusals);
                    },
                    Qt::QueuedConnection);
            }
            return;
        }
    }
    QTableView::commitData(editor);
}

void ChannelGrid::sortChannels(ChannelColumn by)
{
    commitOpenEditor();
    Rows rows = selectedChannels();
    const bool all = rows.first == rows.last;
    if (all)
        rows = {1, kChannelCount};
    ChannelTable table = m_store->document().channels;
    if (!ChannelEdits::sortRows(table, rows.first, rows.last, by))
        return;
    discardOpenEditor();
    const QString column = header(static_cast<int>(by));
    m_store->changeChannels(table,
                            all ? tr("Sort channels by %1").arg(column)
                                : tr("Sort channels %1-%2 by %3").arg(rows.first).arg(rows.last).arg(column));
    if (!all)
        selectChannels(rows.first, rows.last);
}

std::optional<ChannelEdits::Found> ChannelGrid::findNext(const QString &sought)
{
    const QModelIndex at = currentIndex();
    const ChannelEdits::Cell from =
        at.isValid() ? ChannelEdits::Cell{at.row() + 1, at.column()} : ChannelEdits::Cell{1, 0};
    const std::optional<ChannelEdits::Found> found =
        ChannelEdits::findNext(m_store->document().channels, sought, from);
    if (found) {
        const QModelIndex index = m_model->index(found->cell.row - 1, found->cell.column);
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        scrollTo(index);
    }
    return found;
}

void ChannelGrid::clearSelectedCells()
{
    clearCells(tr("Clear cells"));
}

void ChannelGrid::clearCells(const QString &stepText)
{
    discardOpenEditor();
    ChannelTable table = m_store->document().channels;
    const QModelIndexList indexes = selectionModel()->selectedIndexes();
    for (const QModelIndex &index : indexes) {
        if (index.column() > 0)
            table.setText(index.row() + 1, static_cast<ChannelColumn>(index.column()), QString());
    }
    if (indexes.isEmpty() && currentIndex().isValid() && currentIndex().column() > 0)
        table.setText(currentIndex().row() + 1, static_cast<ChannelColumn>(currentIndex().column()),
                      QString());
    m_store->changeChannels(table, stepText);
}

void ChannelGrid::insertChannel()
{
    const Rows rows = selectedChannels();
    if (rows.first == 0)
        return;
    ChannelTable table = m_store->document().channels;
    if (!ChannelEdits::insertRow(table, rows.first)) {
        QMessageBox box(QMessageBox::Warning, tr("Insert channel"),
                        tr("Channel %1 is in use: inserting a channel would push it out of the table. "
                           "Delete or clear channel %1 first.")
                            .arg(kChannelCount),
                        QMessageBox::Ok, this);
        box.exec();
        return;
    }
    discardOpenEditor();
    m_store->changeChannels(table, tr("Insert channel %1").arg(rows.first));
    selectChannels(rows.first, rows.first);
}

void ChannelGrid::deleteChannels()
{
    const Rows rows = selectedChannels();
    if (rows.first == 0)
        return;
    ChannelTable table = m_store->document().channels;
    ChannelEdits::deleteRows(table, rows.first, rows.last);
    discardOpenEditor();
    m_store->changeChannels(table, rows.first == rows.last
                                       ? tr("Delete channel %1").arg(rows.first)
                                       : tr("Delete channels %1-%2").arg(rows.first).arg(rows.last));
    selectChannels(rows.first, rows.first);
}

void ChannelGrid::moveChannels(int delta)
{
    const Rows rows = selectedChannels();
    if (rows.first == 0)
        return;
    ChannelTable table = m_store->document().channels;
    if (!ChannelEdits::moveRows(table, rows.first, rows.last, delta))
        return;
    discardOpenEditor();
    const QString range = rows.first == rows.last ? QString::number(rows.first)
                                                  : QStringLiteral("%1-%2").arg(rows.first).arg(rows.last);
    m_store->changeChannels(table, delta < 0 ? tr("Move channels %1 up").arg(range)
                                             : tr("Move channels %1 down").arg(range));
    selectChannels(rows.first + delta, rows.last + delta);
}

void ChannelGrid::clearChannels()
{
    const Rows rows = selectedChannels();
    if (rows.first == 0)
        return;
    discardOpenEditor();
    m_store->changeChannels(ChannelEdits::clearCells(m_store->document().channels,
                                                     {rows.first, rows.last, 1, kChannelColumnCount - 1}),
                            tr("Clear channels"));
}
