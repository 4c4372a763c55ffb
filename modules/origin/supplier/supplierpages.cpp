#include "supplierpages.h"

#include "db/table.h"
#include "print/pagefields.h"

#include <QRegularExpression>

namespace dvl::supplier {
namespace {

/// A fixed text with "{Field}" replaced by that field's text.
QString expand(const QString &text, const db::Table &doc) {
    static const QRegularExpression placeholder(QStringLiteral("\\{([A-Za-z0-9_]+)\\}"));
    QString out;
    qsizetype at = 0;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        // Only the fixed text is searched for placeholders, so a field value that itself contains
        // braces is printed as it stands.
        out += text.mid(at, m.capturedStart() - at) + doc.text(m.captured(1));
        at = m.capturedEnd();
    }
    return out + text.mid(at);
}

void drawItems(print::Canvas &canvas, const QVector<PageItem> &items, const db::Table &doc) {
    for (const PageItem &item : items) {
        switch (item.kind) {
        case PageItem::Kind::Field: {
            const QString value = doc.text(item.text);
            // Here continue goes on to the next item of the loop, so an empty field leaves the
            // canvas font unchanged as well.
            if (value.isEmpty()) continue;
            canvas.setFont(item.font);
            canvas.drawText(item.x, item.y, value);
            break;
        }
        case PageItem::Kind::Text:
            canvas.setFont(item.font);
            canvas.drawText(item.x, item.y, expand(item.text, doc));
            break;
        case PageItem::Kind::Check:
            if (!doc.value(item.text).toBool()) continue;
            canvas.setFont(item.font);
            canvas.drawText(item.x, item.y, QStringLiteral("X"));
            break;
        case PageItem::Kind::Line:
            canvas.drawLine(item.x, item.y, item.x2, item.y);
            break;
        }
    }
}

print::FontSpec courier(int height) {
    return {.family = QStringLiteral("Courier New"), .height = height};
}

} // namespace

QStringList positionTexts(db::Table &positions) {
    QStringList texts;
    if (!positions.isOpen()) return texts;
    // Empty texts are kept, because the index in the list decides which line a position is printed
    // on.
    for (bool more = positions.first(); more && !positions.eof(); more = positions.next())
        texts << positions.text(QStringLiteral("Bezeichnung"));
    return texts;
}

int mainPagePositions(const SupplierVariant &v) {
    return int(v.mainPositionLines.size());
}

bool needsAppendix(const SupplierVariant &v, int positions) {
    return positions > mainPagePositions(v);
}

int sheetCount(const SupplierVariant &v, int positions) {
    const int rest = positions - mainPagePositions(v);
    // Rounds up to whole appendix pages. With 5 positions on the main page and 20 per appendix
    // page, 26 positions leave 21, and (21 + 19) / 20 gives 2 appendix pages, so 3 sheets.
    // appendixPositions must be above 0 once positions exceed the main page.
    return rest <= 0 ? 1 : 1 + (rest + v.appendixPositions - 1) / v.appendixPositions;
}

void seite1(print::Canvas &canvas, const SupplierVariant &v, const db::Table &doc,
            const QStringList &positions) {
    canvas.setFont(courier(40));
    for (int i = 0; i < mainPagePositions(v) && i < positions.size(); ++i)
        print::drawNonEmpty(canvas, v.mainPositionX, v.mainPositionLines[i], positions[i]);
    drawItems(canvas, v.mainPage, doc);
    canvas.setFont(courier(40));
}

void seite2(print::Canvas &canvas, const SupplierVariant &v, const db::Table &doc) {
    drawItems(canvas, v.appendixHeader, doc);
}

int anhangPositionen(print::Canvas &canvas, const SupplierVariant &v, const QStringList &positions,
                     int first) {
    canvas.setFont(courier(35));
    int i = 0;
    for (; i < v.appendixPositions && first + i < positions.size(); ++i) {
        print::drawNonEmpty(canvas, v.appendixPositionX, v.appendixFirstLine + v.appendixLineStep * i,
                            positions[first + i]);
    }
    return first + i;
}

void printDeclaration(print::Canvas &canvas, const SupplierVariant &v, const db::Table &doc,
                      const QStringList &positions) {
    seite1(canvas, v, doc, positions);
    int next = qMin(mainPagePositions(v), int(positions.size()));
    // Ends because each pass prints at least one position, which again needs appendixPositions
    // above 0.
    while (next < positions.size()) {
        canvas.newPage();
        seite2(canvas, v, doc);
        next = anhangPositionen(canvas, v, positions, next);
    }
}

} // namespace dvl::supplier
