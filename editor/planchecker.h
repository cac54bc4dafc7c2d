#pragma once

#include "codec/plancheck.h"

#include <QDate>
#include <QObject>
#include <QTimer>

class DocumentStore;

// Keeps the plan check's findings in step with the store. A paste or an undo changes many cells in
// one go and tells the views more than once: the check runs once, on the next turn of the event
// loop, after the last of them.
class PlanChecker : public QObject {
    Q_OBJECT
public:
    explicit PlanChecker(DocumentStore *store, QObject *parent = nullptr);

    // The findings for the plan as it stands now (a check still waiting runs first).
    const QList<PlanCheck::Finding> &findings();
    // The day a licence's end date is measured against; today unless set (for tests).
    void setToday(const QDate &today);

signals:
    void findingsChanged();

private:
    void check();

    DocumentStore *m_store;
    QTimer m_pending;
    QDate m_today;
    QList<PlanCheck::Finding> m_findings;
};
