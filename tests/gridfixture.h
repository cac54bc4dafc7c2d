#pragma once

#include "codec/radiodocument.h"
#include "editor/channelgrid.h"
#include "editor/documentstore.h"

#include <QApplication>
#include <QComboBox>
#include <QMainWindow>
#include <QStatusBar>
#include <QTest>

// A grid on a store holding the given channels, in a window with a status bar for its notes, shown
// large enough to click every column and active, so that keys and clicks reach it as a user's do.
struct GridFixture {
    DocumentStore store;
    QMainWindow window; // owns the grid, and goes before the store
    ChannelGrid &grid = *new ChannelGrid(&store, &window);

    explicit GridFixture(const ChannelTable &channels)
    {
        store.changeChannels(channels, QStringLiteral("fixture"));
        window.setCentralWidget(&grid);
        window.resize(1600, 900);
        window.show();
        window.activateWindow();
        (void)QTest::qWaitForWindowActive(&window);
        grid.setFocus();
    }
    const ChannelTable &table() const { return store.document().channels; }
    // What the status bar says: why a key or a value was not taken.
    QString note() { return window.statusBar()->currentMessage(); }

    // Presses keys where a user's keys go: into the focused widget, an open cell's box included.
    static void press(QKeyCombination keys)
    {
        QWidget *target = QApplication::focusWidget();
        QVERIFY(target);
        QTest::keyClick(target, keys.key(), keys.keyboardModifiers());
    }
    void click(int row, int column, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, modifiers,
                          grid.visualRect(grid.model()->index(row - 1, column)).center());
    }
    void click(int row, ChannelColumn column, Qt::KeyboardModifiers modifiers = {})
    {
        click(row, static_cast<int>(column), modifiers);
    }
    // From the first cell to the last, as a user drags out a block: a click, then a shift-click.
    void select(int firstRow, ChannelColumn firstColumn, int lastRow, ChannelColumn lastColumn)
    {
        click(firstRow, firstColumn);
        click(lastRow, lastColumn, Qt::ShiftModifier);
    }
    // Channels first..last picked by their numbers, as a user does.
    void selectChannels(int first, int last)
    {
        click(first, 0);
        click(last, 0, Qt::ShiftModifier);
    }
    // Chooses an entry in the open list of the current cell, as a click on it in the list does.
    bool choose(const QString &entry)
    {
        auto *box = qobject_cast<QComboBox *>(grid.indexWidget(grid.currentIndex()));
        const int position = box ? box->findText(entry) : -1;
        if (position < 0)
            return false;
        box->setCurrentIndex(position);
        emit box->activated(position);
        QCoreApplication::processEvents();
        return true;
    }
};
