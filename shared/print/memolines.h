#pragma once

#include <QString>
#include <QStringList>

namespace dvl::print {

/// The lines of a memo as its editor shows them: a break is CR LF, LF or CR
/// alone; a break at the very end starts no further line, so "a\r\n" is one
/// line and an empty memo has none.
QStringList memoLines(const QString &text);

} // namespace dvl::print
