/*
 * Builds the dock that lists plan-check findings and turns a chosen row into a jump to that
 * finding's cell. The constructor places a summary label above a four-column tree, docks both at
 * the bottom of the window and connects row activation to the GoTo callback. showFindings rebuilds
 * the rows and stores the same findings in m_findings, in the same order, so a row's index leads
 * straight to its finding. countsText gives the tally that appears in both the dock's title and
 * the summary. severityIcon draws each row's icon with the same mark the band map uses.
 */
#include "editor/problemspanel.h"

#include "sheet/bandmap.h"

#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Paints the severity's mark, centred, on a transparent square of size pixels, using 80% of the
// side. With size 16, the mark is drawn at (8, 8) with size 12.8.
QIcon severityIcon(PlanCheck::Severity severity, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    BandMap::drawMark(painter, QPointF(size / 2.0, size / 2.0), size * 0.8, severity);
    return QIcon(pixmap);
}

} // namespace

// The dock title set here lasts only until the first showFindings call, which replaces it with the
// counts.
ProblemsPanel::ProblemsPanel(QMainWindow *window, GoTo goTo)
    : QDockWidget(tr("Plan check"), window), m_goTo(std::move(goTo))
{
    setObjectName(QStringLiteral("problemsPanel"));
    auto *holder = new QWidget(this);
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(4, 4, 4, 4);
    m_summary = new QLabel(holder);
    m_summary->setObjectName(QStringLiteral("problemsSummary"));
    m_summary->setWordWrap(true);
    m_list = new QTreeWidget(holder);
    m_list->setObjectName(QStringLiteral("problemsList"));
    m_list->setAccessibleName(tr("Plan check"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setHeaderLabels({tr("Severity"), tr("Channel"), tr("Column"), tr("What to do")});
    m_list->header()->setStretchLastSection(true);
    layout->addWidget(m_summary);
    layout->addWidget(m_list);
    setWidget(holder);
    window->addDockWidget(Qt::BottomDockWidgetArea, this);
    // A strip under the grid, not half the window: the grid is what the user works in.
    window->resizeDocks({this}, {window->fontMetrics().height() * 10}, Qt::Vertical);
    // A double click and Enter; moving through the list with the arrows only reads it.
    connect(m_list, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) {
        // indexOfTopLevelItem returns -1 for an item that is not a top-level row. The bounds check
        // keeps the lookup inside m_findings. Channel 0 marks a finding on the whole plan, which
        // has no cell to go to.
        const int row = m_list->indexOfTopLevelItem(item);
        if (row < 0 || row >= m_findings.size() || m_findings.at(row).channel == 0)
            return;
        m_goTo(m_findings.at(row).channel, m_findings.at(row).column);
    });
}

// Each severity's integer value indexes counts, so the values must lie in 0..2. For two errors, no
// warnings and one note the result is "2 errors, 1 note". A severity with no findings is left out
// rather than shown as zero.
QString ProblemsPanel::countsText(const QList<PlanCheck::Finding> &findings)
{
    int counts[3] = {};
    for (const PlanCheck::Finding &f : findings)
        ++counts[int(f.severity)];
    const int errors = counts[int(PlanCheck::Severity::Error)];
    const int warnings = counts[int(PlanCheck::Severity::Warning)];
    const int notes = counts[int(PlanCheck::Severity::Note)];
    QStringList parts;
    if (errors > 0)
        parts << (errors == 1 ? tr("1 error") : tr("%1 errors").arg(errors));
    if (warnings > 0)
        parts << (warnings == 1 ? tr("1 warning") : tr("%1 warnings").arg(warnings));
    if (notes > 0)
        parts << (notes == 1 ? tr("1 note") : tr("%1 notes").arg(notes));
    return parts.isEmpty() ? tr("No problems found") : parts.join(QStringLiteral(", "));
}

void ProblemsPanel::showFindings(const QList<PlanCheck::Finding> &findings)
{
    // The row the user is on stays chosen when the list is filled afresh, as far as it still is there.
    const int current = m_list->indexOfTopLevelItem(m_list->currentItem());
    // The activation handler finds a row's finding by index, so m_findings must hold exactly the
    // list the rows are built from, in the same order.
    m_findings = findings;
    const int iconSize = m_list->fontMetrics().height();
    QList<QTreeWidgetItem *> items;
    for (const PlanCheck::Finding &f : findings) {
        auto *item = new QTreeWidgetItem;
        item->setIcon(SeverityColumn, severityIcon(f.severity, iconSize));
        item->setText(SeverityColumn, PlanCheck::severityText(f.severity));
        // A positive channel names the channel and its column. Any other value is a finding on the
        // whole plan: its channel cell reads "plan" and its column cell stays empty.
        if (f.channel > 0) {
            item->setText(ChannelNumberColumn, QString::number(f.channel));
            item->setText(FieldColumn, OptionLists::channelColumn(f.column).caption().trimmed());
        } else {
            item->setText(ChannelNumberColumn, tr("plan"));
        }
        item->setText(TextColumn, f.text);
        item->setToolTip(TextColumn, f.text);
        items << item;
    }
    {
        // While the rows are cleared and re-added, the blocker keeps the tree from emitting
        // selection and current-item signals.
        const QSignalBlocker quiet(m_list);
        m_list->clear();
        m_list->addTopLevelItems(items);
        // The old row number is clamped to the new length. A user on row 5 of a list that shrinks
        // to 3 rows lands on row 2. An empty new list leaves no current row.
        if (current >= 0 && !items.isEmpty())
            m_list->setCurrentItem(items.at(std::min<int>(current, int(items.size()) - 1)));
    }
    // The text column is left out because it stretches as the header's last section.
    for (int column : {SeverityColumn, ChannelNumberColumn, FieldColumn})
        m_list->resizeColumnToContents(column);
    const QString counts = countsText(findings);
    setWindowTitle(tr("Plan check: %1").arg(counts));
    m_summary->setText(findings.isEmpty()
                           ? tr("The plan check found nothing to look at.")
                           : tr("%1. Double-click a row or press Enter to go to its cell; the grid marks "
                                "the cells: a triangle for an error, a diamond for a warning, a ring for a "
                                "note.")
                                 .arg(counts));
}
