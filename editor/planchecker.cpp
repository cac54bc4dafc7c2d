/*
 * Keeps the plan check's findings current with the store's document and licence. Every change
 * signal only restarts a zero-interval single-shot timer, so a burst of signals leads to a single
 * PlanCheck::check run on the next event-loop turn, and findingsChanged is emitted only when the
 * result differs.
 */
#include "editor/planchecker.h"

#include "editor/documentstore.h"

PlanChecker::PlanChecker(DocumentStore *store, QObject *parent) : QObject(parent), m_store(store)
{
    m_pending.setSingleShot(true);
    m_pending.setInterval(0);
    connect(&m_pending, &QTimer::timeout, this, &PlanChecker::check);
    const auto later = [this] {
        m_pending.start();
    };
    connect(store, &DocumentStore::channelsChanged, this, later);
    for (auto changed : {&DocumentStore::functionOptionsChanged, &DocumentStore::frequencyModeChanged,
                         &DocumentStore::dtmfGroupsChanged, &DocumentStore::licenceChanged})
        connect(store, changed, this, later);
    m_pending.start();
}

const QList<PlanCheck::Finding> &PlanChecker::findings()
{
    // A caller asking while a check is still queued gets it run now, so it never reads findings
    // older than the last change; check() stops the timer, so the queued run does not repeat the
    // work.
    if (m_pending.isActive())
        check();
    return m_findings;
}

void PlanChecker::setToday(const QDate &today)
{
    m_today = today;
    m_pending.start();
}

void PlanChecker::check()
{
    m_pending.stop();
    const LicenceProfile *licence = m_store->hasLicence() ? &m_store->licence() : nullptr;
    QList<PlanCheck::Finding> findings =
        PlanCheck::check(m_store->document(), licence, m_today.isValid() ? m_today : QDate::currentDate());
    // Equal findings emit nothing, so edits that change no finding do not refresh the views.
    if (findings == m_findings)
        return;
    m_findings = std::move(findings);
    emit findingsChanged();
}
