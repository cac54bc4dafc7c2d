#include "access/helpwindow.h"

#include "access/imagefolder.h"

#include <QGridLayout>
#include <QLabel>

namespace {

// Where a line's texts stand: a heading across the page, or a lead-in on the left with its text in
// the right column (a continuation leaves the lead-in empty, so it lines up under the text above).
enum class Place { Across, Columns, RightOnly };

struct HelpLine {
    Place place;
    const char *left;  // UTF-8
    const char *right; // UTF-8
};

// Line 1, the application title, is added in front at run time.
constexpr HelpLine kHelpLines[] = {
    {Place::Columns, QT_TRANSLATE_NOOP("HelpWindow", "软件使用:"),
     QT_TRANSLATE_NOOP("HelpWindow",
                       "将对讲机通过连接线连接到电脑串口，并打开对讲机电源后可以进行读频和写频操作。")},
    {Place::RightOnly, "", QT_TRANSLATE_NOOP("HelpWindow", "数据录入完后可以保存到电脑上，并可以进行操作。")},
    {Place::RightOnly, "", QT_TRANSLATE_NOOP("HelpWindow", "在进行保存文件时，可以随便保存在电脑什么位置。")},
    {Place::Across, QT_TRANSLATE_NOOP("HelpWindow", "软件使用过程中如遇到以下问题可采取相应措施:"), ""},
    {Place::Across, QT_TRANSLATE_NOOP("HelpWindow", "1.读写出现异常"), ""},
    {Place::Columns, QT_TRANSLATE_NOOP("HelpWindow", "解决办法："),
     QT_TRANSLATE_NOOP("HelpWindow", "(1)检查是否使用正确的端口号")},
    {Place::RightOnly, "", QT_TRANSLATE_NOOP("HelpWindow", "(2)检查对讲机电源是否打开")},
    {Place::RightOnly, "", QT_TRANSLATE_NOOP("HelpWindow", "(3)检查对讲机连接线是否有松动")},
    {Place::Columns, QT_TRANSLATE_NOOP("HelpWindow", "2.读频注意事项"),
     QT_TRANSLATE_NOOP("HelpWindow", "(1)当接收频率或者发射频率为空时，不能选取对应表格其他选项")},
};

QLabel *makeLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

HelpWindow::HelpWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(applicationTitle());

    auto *grid = new QGridLayout(this);
    // Extra room on the right: the fallback CJK font measures a little short.
    grid->setContentsMargins(16, 12, 28, 16);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);
    auto *title = makeLabel(applicationTitle(), this);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    grid->addWidget(title, 0, 0, 1, 2);
    int row = 1;
    for (const HelpLine &line : kHelpLines) {
        switch (line.place) {
        case Place::Across:
            grid->addWidget(makeLabel(tr(line.left), this), row, 0, 1, 2);
            break;
        case Place::Columns:
            grid->addWidget(makeLabel(tr(line.left), this), row, 0, Qt::AlignLeft | Qt::AlignTop);
            grid->addWidget(makeLabel(tr(line.right), this), row, 1);
            break;
        case Place::RightOnly:
            grid->addWidget(makeLabel(tr(line.right), this), row, 1);
            break;
        }
        ++row;
    }
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(row, 1);
}
