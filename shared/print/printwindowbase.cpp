/*
 * Opens a separate table instance for the print window, in key order, and looks documents up in
 * it. When the context lacks a master table or a database, no instance exists and every lookup
 * returns false.
 */
#include "print/printwindowbase.h"

namespace dvl::print {

PrintWindowBase::PrintWindowBase(module::ModuleContext &context, QWidget *parent)
    : QDialog(parent), m_context(context) {
    if (m_context.master && m_context.moduleDb) {
        m_document = std::make_unique<db::Table>(*m_context.moduleDb, m_context.master->def());
        m_document->setOrder(db::Table::Order::Key);
        m_document->open();
    }
}

PrintWindowBase::~PrintWindowBase() = default;

bool PrintWindowBase::findDocument(int belegNr) {
    if (!m_document)
        return false;
    m_document->refresh();
    return m_document->findKey({belegNr});
}

} // namespace dvl::print
