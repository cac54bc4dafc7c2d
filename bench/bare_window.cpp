// The yardstick for start-up time: a bare main window with a 128-row table, nothing else.
#include "firstpaint.h"

#include <QApplication>
#include <QMainWindow>
#include <QStandardItemModel>
#include <QTableView>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    QStandardItemModel model(128, 13);
    for (int row = 0; row < 128; ++row)
        model.setItem(row, 0, new QStandardItem(QString::number(row + 1)));
    auto *table = new QTableView(&window);
    table->setModel(&model);
    window.setCentralWidget(table);
    window.resize(1180, 680);
    quitOnFirstPaint(table->viewport());
    window.show();
    return QApplication::exec();
}
