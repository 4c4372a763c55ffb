#pragma once

#include "print/canvas.h"
#include "print/pagefields.h"

#include <QString>
#include <QVector>

namespace dvl::db {
class Table;
}

/// The whole certificate on blank paper: wording, rules and data, in one of
/// three languages, laid out from two tables (where each item stands, what it
/// says in each language).
namespace dvl::gelangen {

/// Print language, in the order of the print window's choice.
enum class Language { German = 0, English = 1, French = 2 };

/// Width of the sheet that texts are centred on, in 0.1 mm.
constexpr int SheetWidth = 2100;
/// Rules run from here to RuleRight.
constexpr int RuleLeft = 150;
constexpr int RuleRight = 2000;

/// Sets the print font of a style: 0 data ("Courier New" bold 40), 1 captions
/// ("Arial" 35), 2 sentences ("Arial" 45). Any other number leaves the font
/// as it is.
void SetPrintFont(print::Canvas &canvas, int style);
/// The headings' font, "Arial" bold 50.
print::FontSpec headingFont();
/// The font of the footnote markers, "Arial" 35.
print::FontSpec markerFont();
/// Left edge of a text of that width centred on the sheet; the half is cut
/// toward zero, and a text wider than the sheet starts left of its edge.
int centredX(int width);

/// Where an item's x comes from.
enum class Place {
    Left,      ///< the left margin, x 150
    Centred,   ///< centred on the sheet
    AfterText, ///< where the text drawn just before ended
};

/// How an item is drawn.
enum class ItemFont { Heading, Data, Caption, Sentence, Marker };

/// One line of the layout table.
struct SheetItem {
    enum class Kind { Text, Field, Rule };
    Kind kind = Kind::Text;
    QString key; ///< the wording's key, or the document's field
    Place place = Place::Left;
    int y = 0;
    ItemFont font = ItemFont::Sentence;
};

/// The sheet's items in the order they are drawn.
const QVector<SheetItem> &sheetLayout();
/// The wording of a key in a language; empty where that language has none.
QString wording(const QString &key, Language language);
/// Every key of the wording table.
QStringList wordingKeys();

/// Draws the certificate of the document in sheet positions. Empty fields
/// draw nothing; rules and captions always print. The progress is set to 0.
void printSheet(print::Canvas &canvas, const db::Table &doc, Language language,
                const print::Progress &progress = {});

} // namespace dvl::gelangen
