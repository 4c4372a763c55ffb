/*
 * Turns the argument list into commands in two steps: all arguments are broken into blank-free
 * tokens, then each token is compared with a table of command words. A match takes its numbers
 * from the tokens behind it. Errors are not reported here but left as empty numbers, which
 * complete() detects.
 */
#include "module/commandline.h"

#include <QRegularExpression>

namespace dvl::module {

bool ModuleCommand::complete() const {
    for (const std::optional<int> &n : numbers)
        if (!n) return false;
    // A command without any numbers counts as incomplete too, so callers may read the first number
    // after this check.
    return !numbers.isEmpty();
}

QVector<ModuleCommand> scanCommandLine(const QStringList &arguments) {
    QStringList tokens;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QString &argument : arguments)
        tokens << argument.split(blanks, Qt::SkipEmptyParts);

    struct Word {
        const char *text;
        CommandWord word;
        int numbers;
    };
    static const Word words[] = {{"COPY", CommandWord::Copy, 2},
                                 {"DELETE", CommandWord::Delete, 1},
                                 {"NEW", CommandWord::New, 1},
                                 {"EDIT", CommandWord::Edit, 1},
                                 {"PRINT", CommandWord::Print, 1}};

    QVector<ModuleCommand> commands;
    // Moves on by one token even after a match, so "EDIT NEW 5" gives an EDIT with an empty number
    // followed by a complete NEW 5.
    for (int i = 0; i < tokens.size(); ++i) {
        const QString upper = tokens[i].toUpper();
        for (const Word &w : words) {
            if (upper != QLatin1String(w.text)) continue;
            ModuleCommand command{w.word, {}};
            for (int k = 1; k <= w.numbers; ++k) {
                std::optional<int> number;
                if (i + k < tokens.size()) {
                    bool ok = false;
                    const int n = tokens[i + k].toInt(&ok, 10);
                    if (ok) number = n;
                }
                command.numbers << number;
            }
            commands << command;
            break;
        }
    }
    return commands;
}

} // namespace dvl::module
