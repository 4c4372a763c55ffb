#pragma once

#include <optional>
#include <QString>
#include <QStringList>
#include <QVector>

namespace dvl::module {

/// The command words of a module's command line.
enum class CommandWord { Copy, Delete, New, Edit, Print };

/// One command of the line: its word and the numbers that follow it (two for
/// COPY, one for the others). A number that is missing or no decimal integer
/// is empty.
struct ModuleCommand {
    CommandWord word;
    QVector<std::optional<int>> numbers;

    /// Whether every number is there and valid.
    bool complete() const;
};

/// Scans the program's arguments (without the program itself) for command
/// words, compared without regard to case, in the order COPY, DELETE, NEW,
/// EDIT, PRINT. Arguments holding blanks are split first, so "copy 5 7" as one
/// argument reads like three. The numbers are scanned too and match nothing.
QVector<ModuleCommand> scanCommandLine(const QStringList &arguments);

} // namespace dvl::module
