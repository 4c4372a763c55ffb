/*
 * Couples two tables through signals. A recordChanged of an open master runs sync(), which turns
 * the master's key into the detail's filter and opens or re-reads it; a master going Inactive
 * closes the detail.
 */
#include "db/masterdetail.h"

namespace dvl::db {

MasterDetailLink::MasterDetailLink(Table &master, Table &detail, QObject *parent)
    : QObject(parent), m_master(master), m_detail(detail), m_masterFields(master.def().keyFields()) {
    m_detailFields = detail.def().linkFields;
    if (m_detailFields.isEmpty()) m_detailFields = detail.def().keyFields().mid(0, m_masterFields.size());
    connect(&m_master, &Table::recordChanged, this, [this] {
        if (m_master.isOpen()) sync();
    });
    connect(&m_master, &Table::stateChanged, this, [this](Table::State state) {
        if (state == Table::State::Inactive && m_detail.isOpen()) m_detail.close();
    });
}

QVariantMap MasterDetailLink::linkValues() const {
    QVariantMap values;
    for (int i = 0; i < m_detailFields.size() && i < m_masterFields.size(); ++i)
        values.insert(m_detailFields[i], m_master.state() == Table::State::Insert || m_master.recNo() < 0
                                             ? QVariant()
                                             : m_master.value(m_masterFields[i]));
    return values;
}

bool MasterDetailLink::sync() {
    const QVariantMap values = linkValues();
    if (m_detail.isOpen()) {
        // recordChanged also comes when the key stays the same, so an equal filter leaves a
        // pending item edit alone.
        if (m_detail.filter() == values) return true;
        // refresh() drops a pending edit, so it is posted first; if that fails, the old filter
        // stays.
        if (m_detail.isEditing() && !m_detail.post()) return false;
        m_detail.setFilter(values);
        return m_detail.refresh();
    }
    m_detail.setFilter(values);
    return m_detail.open();
}

} // namespace dvl::db
