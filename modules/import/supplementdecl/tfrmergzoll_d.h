#pragma once

#include "print/declarationprint.h"

namespace dvl::supplementdecl {

/// The print window "Ergänzende Zollanmeldung - Druck" as data.
const print::DeclarationPrintDef &printDef();
std::unique_ptr<print::PrintWindowBase> makePrintWindow(module::ModuleContext &context, QWidget *parent);

/// One main sheet (form 0512, or 0514 with its procedure boxes): the header,
/// up to four items and the running total of their statistical values.
void Seite1_0512(print::DeclarationSheet &sheet);
/// One continuation sheet 0516: the valuation data of the same items with
/// the running duty totals, the summaries of the header on the last sheet.
void Seite2(print::DeclarationSheet &sheet);

} // namespace dvl::supplementdecl
