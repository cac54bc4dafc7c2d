#pragma once

#include "codec/optionlists.h"

#include <QGroupBox>
#include <QPointer>
#include <array>

class DocumentStore;
class FrequencyEdit;
class QComboBox;

// The function options (functionOptionPanel "Optional mode"): nine drop-down lists, modeList..noiseLevelList.
// They mirror the store; choosing an entry writes exactly that entry's text through the store.
class FunctionOptionsPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit FunctionOptionsPanel(DocumentStore *store, QWidget *parent = nullptr);

    QComboBox *comboBox(FunctionOption option) const { return m_boxes.at(static_cast<size_t>(option)); }

private:
    void showStore();

    DocumentStore *m_store;
    std::array<QComboBox *, kFunctionOptionCount> m_boxes{};
};

// The frequency (VFO) mode (frequencyModePanel "Frequency mode"): the receive frequency vfoFrequencyEdit, the
// offset offsetEdit, and eleven drop-down lists, vfoReceiveToneList..stepList. The two text boxes complete
// their text on Enter and when they lose the focus, and only then write it through the store.
class FrequencyModePanel : public QGroupBox {
    Q_OBJECT
public:
    explicit FrequencyModePanel(DocumentStore *store, QWidget *parent = nullptr);

    // The drop-down list of a list field; nullptr for the two frequency texts.
    QComboBox *comboBox(FrequencyModeField field) const { return m_boxes.at(static_cast<size_t>(field)); }
    // vfoFrequencyEdit for FrequencyModeField::Frequency, offsetEdit for FrequencyModeField::Offset; else
    // nullptr.
    FrequencyEdit *frequencyEdit(FrequencyModeField field) const;

    // Completes and stores what is typed in vfoFrequencyEdit and offsetEdit. Commands that read the whole
    // document (Save, Write) call this first, in case the focus is still in one of the boxes.
    void commitEdits();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void commit(FrequencyModeField field);
    void showStore();

    // The main window owns both the store and this panel and may drop the store first; a box that
    // loses the focus while the window is torn down must not write into a store that is gone.
    QPointer<DocumentStore> m_store;
    std::array<QComboBox *, kFrequencyModeFieldCount> m_boxes{};
    FrequencyEdit *m_receive = nullptr; // vfoFrequencyEdit
    FrequencyEdit *m_offset = nullptr;  // offsetEdit
};

// The "Function option" page: functionOptionPanel beside frequencyModePanel, as one widget for the main
// window's tab.
class FunctionOptionPage : public QWidget {
    Q_OBJECT
public:
    explicit FunctionOptionPage(DocumentStore *store, QWidget *parent = nullptr);

    FunctionOptionsPanel *functionOptions() const { return m_functionOptions; }
    FrequencyModePanel *frequencyMode() const { return m_frequencyMode; }
    void commitEdits();

private:
    FunctionOptionsPanel *m_functionOptions = nullptr;
    FrequencyModePanel *m_frequencyMode = nullptr;
};
