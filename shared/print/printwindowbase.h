#pragma once

#include "db/table.h"
#include "module/modulecontext.h"

#include <QDialog>
#include <memory>

namespace dvl::print {

/// Base of every module's print window: a modal dialog with its own instance
/// of the module's document table, placed on the document to print.
class PrintWindowBase : public QDialog {
    Q_OBJECT
public:
    PrintWindowBase(module::ModuleContext &context, QWidget *parent = nullptr);
    ~PrintWindowBase() override;

    /// Places the window's own document table on the document; false when it is missing.
    virtual bool findDocument(int belegNr);

    module::ModuleContext &context() { return m_context; }
    /// The window's own instance of the document table.
    db::Table *document() { return m_document.get(); }

protected:
    module::ModuleContext &m_context;
    std::unique_ptr<db::Table> m_document;
};

} // namespace dvl::print
