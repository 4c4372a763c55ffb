#pragma once

#include "declaration/carryoverprint.h"

namespace dvl::supplementdecl {

/// The print window "Ergänzende Zollanmeldung - Druck" as data.
const print::CarryOverPrintDef &printDef();
std::unique_ptr<print::PrintWindowBase> makePrintWindow(module::ModuleContext &context, QWidget *parent);

/// One main sheet (form 0512, or 0514 with its procedure boxes): the header,
/// up to four items and the running total of their statistical values.
void Seite1_0512(print::CarryOverSheet &sheet);
/// One continuation sheet 0516: the valuation data of the same items with
/// the running duty totals, the summaries of the header on the last sheet.
void Seite2(print::CarryOverSheet &sheet);

} // namespace dvl::supplementdecl
