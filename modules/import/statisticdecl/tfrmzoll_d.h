#pragma once

#include "declaration/carryoverprint.h"

namespace dvl::statisticdecl {

/// The print window "Zollanmeldung - Druck" as data.
const print::CarryOverPrintDef &printDef();
std::unique_ptr<print::PrintWindowBase> makePrintWindow(module::ModuleContext &context, QWidget *parent);

/// One main sheet 0415: the header, up to four items and the running total
/// of their statistical values (carried on top from the second sheet on).
void Seite1(print::CarryOverSheet &sheet);
/// One continuation sheet 0416: the duty columns of the same items with the
/// four running sums, the summaries of the header on the last sheet.
void seite2(print::CarryOverSheet &sheet);

} // namespace dvl::statisticdecl
