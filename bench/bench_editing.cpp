// Pasting a whole table (128 rows x 12 columns) into the grid and undoing it: the two should each
// feel instant (under 50 ms).
#include "editor/channeledits.h"
#include "editor/channelgrid.h"
#include "editor/documentstore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QUndoStack>
#include <algorithm>
#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The text a spreadsheet would hand over: every channel in use, every column filled.
    QStringList lines;
    for (int row = 1; row <= kChannelCount; ++row) {
        QStringList cells{QStringLiteral("%1.12500").arg(400 + row % 100),
                          QStringLiteral("%1.62500").arg(400 + row % 100)};
        for (int c = 3; c < kRadioChannelColumnCount; ++c) {
            const QStringList &entries = OptionLists::channelColumn(static_cast<ChannelColumn>(c)).entries;
            cells << entries.at(row % entries.size());
        }
        lines << cells.join(QLatin1Char('\t'));
    }
    const QString text = lines.join(QLatin1Char('\n'));

    QList<double> pasteMs;
    QList<double> undoMs;
    for (int run = 0; run < 21; ++run) {
        DocumentStore store;
        ChannelGrid grid(&store);
        grid.resize(1400, 800);
        grid.show();
        QCoreApplication::processEvents();
        grid.setCurrentIndex(grid.model()->index(0, 1));
        QElapsedTimer t;
        t.start();
        if (!grid.pasteText(text).isEmpty())
            return 1;
        QCoreApplication::processEvents(); // the repaint is part of it
        pasteMs << static_cast<double>(t.nsecsElapsed()) / 1e6;
        t.restart();
        store.undoStack()->undo();
        QCoreApplication::processEvents();
        undoMs << static_cast<double>(t.nsecsElapsed()) / 1e6;
    }
    std::sort(pasteMs.begin(), pasteMs.end());
    std::sort(undoMs.begin(), undoMs.end());
    std::printf("paste 128 x 12 cells: median %.1f ms, max %.1f ms\n", pasteMs[pasteMs.size() / 2],
                pasteMs.last());
    std::printf("undo it:              median %.1f ms, max %.1f ms\n", undoMs[undoMs.size() / 2],
                undoMs.last());
    return 0;
}
