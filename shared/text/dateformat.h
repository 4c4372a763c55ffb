#pragma once

#include <QString>

namespace dvl {

/// The suite's date format, "dd.MM.yyyy".
inline QString dateFormat() {
    return QStringLiteral("dd.MM.yyyy");
}

} // namespace dvl
