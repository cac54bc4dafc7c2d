#include "editor/optionpanels.h"

#include "codec/documentrules.h"
#include "codec/frequencytext.h"
#include "editor/documentstore.h"
#include "editor/frequencyedit.h"
#include "editor/statusnote.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

// How many entries a list shows at once; the 206 sub-audio tones would otherwise fill the screen.
constexpr int kVisibleEntries = 16;

// The grid columns of one label-control-unit group.
enum Column { LabelColumn = 0, ControlColumn, UnitColumn, ColumnsPerGroup };

// The page scrolls when the window is small: a wheel turned to scroll it must never turn the list
// that happens to be under the pointer to another entry, so the notch goes on to the page.
class PageListBox : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void wheelEvent(QWheelEvent *event) override { event->ignore(); }
};

// A drop-down list that only offers its entries, in list order, named after the original control. It
// shows them in the program's language; each item's data is the entry the store keeps.
QComboBox *makeListBox(const FieldInfo &info, QWidget *parent)
{
    auto *box = new PageListBox(parent);
    box->setObjectName(info.control);
    for (const QString &entry : info.entries)
        box->addItem(OptionLists::shownEntry(entry), entry);
    box->setMaxVisibleItems(kVisibleEntries);
    return box;
}

// Puts a field's label to the left of its control. Some captions begin with a line break that
// only pushed them down to the middle of their row; the grid aligns them without it.
void addRow(QGridLayout *grid, int row, int group, const FieldInfo &info, QWidget *control)
{
    auto *label = new QLabel(info.caption().trimmed(), grid->parentWidget());
    label->setBuddy(control);
    const int first = group * ColumnsPerGroup;
    grid->addWidget(label, row, first + LabelColumn);
    grid->addWidget(control, row, first + ControlColumn);
}

// Shows a stored text; a text that is no entry (the empty text) selects nothing.
void showText(QComboBox *box, const QString &text)
{
    box->setCurrentIndex(box->findData(text));
}

} // namespace

FunctionOptionsPanel::FunctionOptionsPanel(DocumentStore *store, QWidget *parent)
    : QGroupBox(parent), m_store(store)
{
    // functionOptionPanel. Its caption began with a line break to keep the text clear of the frame line; a
    // group box title needs no such help.
    setObjectName(QStringLiteral("functionOptionPanel"));
    setTitle(tr("Optional mode"));

    auto *grid = new QGridLayout(this);
    for (int i = 0; i < kFunctionOptionCount; ++i) {
        const auto option = static_cast<FunctionOption>(i);
        const FieldInfo &info = OptionLists::functionOption(option);
        QComboBox *box = makeListBox(info, this);
        m_boxes[static_cast<size_t>(i)] = box;
        addRow(grid, i, 0, info, box);
        // activated, not currentIndexChanged: only a choice by the user is written, so showing the
        // store's own change never writes it back.
        connect(box, &QComboBox::activated, this, [this, option, box](int index) {
            m_store->setFunctionOption(option, box->itemData(index).toString());
        });
    }
    grid->setColumnStretch(ControlColumn, 1);
    grid->setRowStretch(kFunctionOptionCount, 1);

    connect(store, &DocumentStore::functionOptionsChanged, this, &FunctionOptionsPanel::showStore);
    showStore();
}

void FunctionOptionsPanel::showStore()
{
    const FunctionOptions &options = m_store->document().functionOptions;
    for (int i = 0; i < kFunctionOptionCount; ++i)
        showText(m_boxes[static_cast<size_t>(i)], options[static_cast<FunctionOption>(i)]);
}

FrequencyModePanel::FrequencyModePanel(DocumentStore *store, QWidget *parent)
    : QGroupBox(parent), m_store(store)
{
    setObjectName(QStringLiteral("frequencyModePanel"));
    setTitle(tr("Frequency mode"));

    // Left column: the frequency and what goes with it on the air; right column: signaling, the
    // offset and the step.
    constexpr int kLeftRows = static_cast<int>(FrequencyModeField::SilentMode) + 1;
    auto *grid = new QGridLayout(this);
    for (int i = 0; i < kFrequencyModeFieldCount; ++i) {
        const auto field = static_cast<FrequencyModeField>(i);
        const FieldInfo &info = OptionLists::frequencyModeField(field);
        const int group = i < kLeftRows ? 0 : 1;
        const int row = i < kLeftRows ? i : i - kLeftRows;
        if (info.isList()) {
            QComboBox *box = makeListBox(info, this);
            m_boxes[static_cast<size_t>(i)] = box;
            addRow(grid, row, group, info, box);
            connect(box, &QComboBox::activated, this, [this, field, box](int index) {
                if (m_store)
                    m_store->setFrequencyModeField(field, box->itemData(index).toString());
            });
            continue;
        }
        auto *edit = new FrequencyEdit(this);
        edit->setObjectName(info.control);
        if (field == FrequencyModeField::Offset) {
            m_offset = edit;
            edit->setZeroBeforeLeadingPoint(true);
        } else {
            m_receive = edit;
        }
        addRow(grid, row, group, info, edit);
        grid->addWidget(new QLabel(QStringLiteral("MHZ"), this), row, group * ColumnsPerGroup + UnitColumn);
        connect(edit, &QLineEdit::returnPressed, this, [this, field] { commit(field); });
        // Focus loss is watched here rather than through editingFinished, which newer Qt versions
        // send only after an edit: the box completes whatever it shows, as it always has.
        edit->installEventFilter(this);
    }
    grid->setColumnStretch(ControlColumn, 1);
    grid->setColumnStretch(ColumnsPerGroup + ControlColumn, 1);
    // A little air between the two columns, so the right-hand labels do not read as units.
    grid->setColumnMinimumWidth(UnitColumn, fontMetrics().horizontalAdvance(QStringLiteral("MHZ")) * 2);
    grid->setRowStretch(kLeftRows, 1);

    connect(store, &DocumentStore::frequencyModeChanged, this, &FrequencyModePanel::showStore);
    // A new, opened or read document replaces what is half typed in a box; it is not written later.
    connect(store, &DocumentStore::aboutToReplace, this, &FrequencyModePanel::showStore);
    showStore();
}

FrequencyEdit *FrequencyModePanel::frequencyEdit(FrequencyModeField field) const
{
    switch (field) {
    case FrequencyModeField::Frequency:
        return m_receive;
    case FrequencyModeField::Offset:
        return m_offset;
    default:
        return nullptr;
    }
}

void FrequencyModePanel::commitEdits()
{
    commit(FrequencyModeField::Frequency);
    commit(FrequencyModeField::Offset);
}

bool FrequencyModePanel::eventFilter(QObject *watched, QEvent *event)
{
    // A context menu takes the focus for a moment while the user pastes; that is still editing.
    if (event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) {
        if (watched == m_receive)
            commit(FrequencyModeField::Frequency);
        else if (watched == m_offset)
            commit(FrequencyModeField::Offset);
    }
    return QGroupBox::eventFilter(watched, event);
}

void FrequencyModePanel::commit(FrequencyModeField field)
{
    if (!m_store)
        return;
    FrequencyEdit *edit = frequencyEdit(field);
    const QString typed = edit->text();
    const QString text = normalizeFrequencyText(typed);
    if (!DocumentRules::frequencyModeAccepts(field, text)) {
        // Only a text that bypassed the box's rules gets here (a middle-click paste): the box goes
        // back to what is stored rather than keep a text the radio cannot take, and says so.
        const QString stored = m_store->document().frequencyMode[field];
        showStatusNote(edit, tr("\"%1\" is no frequency, so %2 keeps %3.")
                                 .arg(typed, OptionLists::frequencyModeField(field).caption().trimmed(),
                                      stored.isEmpty() ? tr("nothing") : stored));
        edit->setText(stored);
        return;
    }
    if (text != typed)
        edit->setText(text);
    // The store makes no step when nothing changed.
    m_store->setFrequencyModeField(field, text);
}

void FrequencyModePanel::showStore()
{
    if (!m_store)
        return;
    const FrequencyModeSettings &settings = m_store->document().frequencyMode;
    for (int i = 0; i < kFrequencyModeFieldCount; ++i) {
        const auto field = static_cast<FrequencyModeField>(i);
        if (QComboBox *box = comboBox(field))
            showText(box, settings[field]);
        else if (FrequencyEdit *edit = frequencyEdit(field); edit->text() != settings[field])
            edit->setText(settings[field]);
    }
}

FunctionOptionPage::FunctionOptionPage(DocumentStore *store, QWidget *parent) : QWidget(parent)
{
    // Side by side, both frames as tall as the taller one, the spare room below and to the right.
    // On a small or scaled screen the page scrolls rather than push the window off the screen.
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // Tab goes from control to control; the area itself is no stop (it scrolls to the control).
    scroll->setFocusPolicy(Qt::NoFocus);
    auto *content = new QWidget(scroll);
    m_functionOptions = new FunctionOptionsPanel(store, content);
    m_frequencyMode = new FrequencyModePanel(store, content);
    auto *row = new QHBoxLayout;
    row->addWidget(m_functionOptions);
    row->addWidget(m_frequencyMode);
    row->addStretch();
    auto *layout = new QVBoxLayout(content);
    layout->addLayout(row);
    layout->addStretch();
    scroll->setWidget(content);
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(scroll);
}

void FunctionOptionPage::commitEdits()
{
    m_frequencyMode->commitEdits();
}
