#include "gelangensheet.h"

#include "db/table.h"

#include <array>

namespace dvl::gelangen {
namespace {

// One piece of wording under its key. wording() uses the Language value as the index into the
// texts, so the enumerators must count 0, 1, 2 in the same order as the entries here.
struct Wording {
    QString key;
    std::array<QString, 3> texts; // German, English, French
};

// The certificate's wording, as printed. M1 and M2 are the footnote markers
// after the statement's lines, M3 and M4 those after the words before the
// place and after "received / reached".
const QVector<Wording> &wordingTable() {
    // An empty text means that the language does without this piece: English needs two lines for
    // the caption C4 and so leaves C4_3 empty, and the German statement has no M1 or S1b. The key
    // stays in the table all the same, because a single layout serves the three languages. Spaces
    // at the start of a text, as in S1b and M3, are the gap to the piece before it and must be
    // kept.
    static const QVector<Wording> table{
        {QStringLiteral("H1"),
         {QStringLiteral("Bestätigung über das Gelangen des Gegenstands einer innergemeinschaftlichen"),
          QStringLiteral(
              "Certification of the entry of the object of an intra-Community supply into another"),
          QStringLiteral("Attestation de la réception d'un bien ayant fait l'objet d'une livraison ")}},
        {QStringLiteral("H2"),
         {QStringLiteral("Lieferung in einen anderen EU-Mitgliedstaat (Gelangensbestätigung)"),
          QStringLiteral("EU Member State (Entry Certificate)"),
          QStringLiteral("intracommunautaire dans un autre Etat membre de l'UE (attestation de réception)")}},
        {QStringLiteral("C1"),
         {QStringLiteral("(Name und Anschrift des Abnehmers der innergemeinschaftlichen Lieferung, ggf. "
                         "E-Mail-Adresse)"),
          QStringLiteral("(Name and adress of the customer of the intra-Community supply, if applicable, "
                         "E-Mail-adress)"),
          QStringLiteral("(nom et adresse du destinataire de la livraison intracommunautaire, éventuellement "
                         "adresse électronique)")}},
        {QStringLiteral("S1"),
         {QStringLiteral(
              "Hiermit bestätige ich als Abnehmer, dass ich folgenden Gegenstand / dass folgender Gegen-"),
          QStringLiteral("I as the customer hereby certify my receipt / the entry"),
          QStringLiteral("J'atteste par les présentes en qualité de destinataire que j'ai reçu")}},
        {QStringLiteral("M1"), {QString(), QStringLiteral("1)"), QStringLiteral("1)")}},
        {QStringLiteral("S1b"),
         {QString(), QStringLiteral(" of the following object of an intra-"),
          QStringLiteral(" le bien suivant/que le bien")}},
        {QStringLiteral("S2"),
         {QStringLiteral("stand einer innergemeinschaftlichen Lieferung"), QStringLiteral("Community supply"),
          QStringLiteral("suivant ayant fait l'objet d'une livraison intracommunautaire est parvenu")}},
        {QStringLiteral("M2"), {QString(), QString(), QStringLiteral(" 1)")}},
        {QStringLiteral("C2"),
         {QStringLiteral("(Menge des Gegenstands der Lieferung)"),
          QStringLiteral("(Quantity of the object of the supply)"),
          QStringLiteral("(quantité du bien ayant fait l'objet de la livraison)")}},
        {QStringLiteral("C3"),
         {QStringLiteral(
              "(handelsübliche Bezeichnung, bei Fahrzeugen zusätzlich die Fahrzeug-Identifikationsnummer)"),
          QStringLiteral("(Standard commercial description - in the case of vehicles, including vehicle "
                         "identification numberr)"),
          QStringLiteral("(appellation commerciale ; pour les véhicules : en plus : numéro d'identification "
                         "du véhicule)")}},
        {QStringLiteral("W1"), {QStringLiteral("am"), QStringLiteral("on"), QStringLiteral("le")}},
        {QStringLiteral("C4_1"),
         {QStringLiteral("(Datum des Erhalts des Liefergegenstands im Mitgliedsstaat, in den der "
                         "Liefergegenstand gelangt ist, wenn der"),
          QStringLiteral("(Date the object of the supply was received in the Member State of entry if the "
                         "supplying trader transported or "),
          QStringLiteral("date de la réception du bien objet de la livraison dans l'Etat membre dans lequel "
                         "il est parvenu, lorsque l'entreprise qui")}},
        {QStringLiteral("C4_2"),
         {QStringLiteral("liefernde Unternhemer den Liefergegenstand befördert oder versendet hat oder wenn "
                         "der Abnehmer den Liefergegen-"),
          QStringLiteral(
              "dispatched the object of the supply or if the customer dispatched the object of the supply)"),
          QStringLiteral("a effectué la livraison a transporté ou expédié le bien objet de la livraison ou "
                         "lorsque le destinataire a expédié le bien ")}},
        {QStringLiteral("C4_3"),
         {QStringLiteral("stand versendet hat)"), QString(), QStringLiteral("objet de la livraison)")}},
        {QStringLiteral("C5"),
         {QStringLiteral("(Datum des Endes der Beförderung, wenn der Abnehmer den Liefergegenstand selbst "
                         "befördert hat)"),
          QStringLiteral("(Date the transportation ended if the customer transported the object of the "
                         "supply himself or herself)"),
          QStringLiteral("(date de la fin du transport lorsque le destinataire a lui-même transporté le bien "
                         "objet de la livraison)")}},
        {QStringLiteral("W2"), {QStringLiteral("in / nach"), QStringLiteral("in / at"), QStringLiteral("à")}},
        {QStringLiteral("M3"), {QStringLiteral(" 1)"), QStringLiteral(" 1)"), QStringLiteral(" 1)")}},
        {QStringLiteral("C6"),
         {QStringLiteral("(Mitgliedstaat und Ort, wohin der Liefergegenstand im Rahmen einer Beförderung "
                         "oder Versendung gelangt ist)"),
          QStringLiteral(
              "(Member State and place of entry as part of the transport or dispatch of the object)"),
          QStringLiteral("Etat membre et lieu où le bien objet de la livraison est parvenu dans le cadre "
                         "d'un transport ou d'une expédition)")}},
        {QStringLiteral("W3"),
         {QStringLiteral("erhalten habe / gelangt ist"), QStringLiteral("have received / reached"),
          QStringLiteral("avoir reçu / atteint")}},
        {QStringLiteral("M4"), {QStringLiteral(" 1)"), QStringLiteral(" 1)"), QStringLiteral(" 1)")}},
        {QStringLiteral("C7"),
         {QStringLiteral("(Datum der Ausstellung der Bestätigung)"),
          QStringLiteral("(Date of issue of the certificate)"),
          QStringLiteral("(date d'établissement de l'attestation)")}},
        {QStringLiteral("C8"),
         {QStringLiteral("(Unterschrift des Abnehmers oder seines Vertretungsberechtigten sowie Name des "
                         "Unterzeichnenden in Druckschrift)"),
          QStringLiteral("(Signature of the customer or of the authoriised representative as well as the "
                         "signatory's name in capitals)"),
          QStringLiteral("(signature du destinataire ou de son représentant et nom du soussigné en "
                         "majuscules d'imprimerie)")}},
        {QStringLiteral("F"),
         {QStringLiteral("1) Nichtzutreffendes streichen."), QStringLiteral("1) Delete as appropriate."),
          QStringLiteral("1) Rayer la mention inutile.")}},
    };
    return table;
}

// The key is looked up in the wording table at print time; it is not the text that gets printed.
SheetItem text(const char *key, int y, ItemFont font, Place place = Place::Left) {
    return {SheetItem::Kind::Text, QString::fromLatin1(key), place, y, font};
}
// The name must be a column of the table Gelangen. Values from the record start at the left edge
// in the data font.
SheetItem field(const char *name, int y) {
    return {SheetItem::Kind::Field, QString::fromLatin1(name), Place::Left, y, ItemFont::Data};
}
// Only y counts for a rule; the empty key, the place and the font just fill the structure.
SheetItem rule(int y) {
    return {SheetItem::Kind::Rule, QString(), Place::Left, y, ItemFont::Data};
}

// Three of the fonts go through the numbered styles of SetPrintFont(), the heading and the marker
// through their own specifications. There is no default branch, so an enumerator added without a
// case would print in the font of the item before it.
void applyFont(print::Canvas &canvas, ItemFont font) {
    switch (font) {
    case ItemFont::Heading:
        canvas.setFont(headingFont());
        break;
    case ItemFont::Data:
        SetPrintFont(canvas, 0);
        break;
    case ItemFont::Caption:
        SetPrintFont(canvas, 1);
        break;
    case ItemFont::Sentence:
        SetPrintFont(canvas, 2);
        break;
    case ItemFont::Marker:
        canvas.setFont(markerFont());
        break;
    }
}

} // namespace

// Style 0 is for values from the record, 1 for captions and 2 for sentences. Another number leaves
// the canvas font as it was.
void SetPrintFont(print::Canvas &canvas, int style) {
    switch (style) {
    case 0:
        canvas.setFont({.family = QStringLiteral("Courier New"), .height = 40, .bold = true});
        break;
    case 1:
        canvas.setFont({.family = QStringLiteral("Arial"), .height = 35});
        break;
    case 2:
        canvas.setFont({.family = QStringLiteral("Arial"), .height = 45});
        break;
    default:
        break;
    }
}

print::FontSpec headingFont() {
    return {.family = QStringLiteral("Arial"), .height = 50, .bold = true};
}

// At 35 against the sentence's 45 the marker is the smaller text. M1, M3 and M4 also stand 10
// higher than their sentence (610 against 620, for example), so they look raised.
print::FontSpec markerFont() {
    return {.family = QStringLiteral("Arial"), .height = 35};
}

// A text wider than the sheet gets a negative start: 5 too wide gives -5 / 2 = -2, so it sticks
// out by 2 on the left and 3 on the right.
int centredX(int width) {
    // Integer division cuts toward zero, also below zero.
    return (SheetWidth - width) / 2;
}

const QVector<SheetItem> &sheetLayout() {
    using F = ItemFont;
    // An item placed after text continues the text or field listed directly before it, so nothing
    // but a rule may be put between the two. S1, M1, S1b form such a chain, as do S2 with M2, W2
    // with M3 and W3 with M4. The list is not sorted by y: M1 at 610 follows S1 at 620 because its
    // x depends on where S1 ends. Each text key needs an entry in the wording table, otherwise its
    // place stays blank.
    static const QVector<SheetItem> layout{
        text("H1", 200, F::Heading, Place::Centred),
        text("H2", 270, F::Heading, Place::Centred),
        field("NameAnschrift1", 460),
        field("NameAnschrift2", 500),
        rule(550),
        text("C1", 560, F::Caption),
        text("S1", 620, F::Sentence),
        text("M1", 610, F::Marker, Place::AfterText),
        text("S1b", 620, F::Sentence, Place::AfterText),
        text("S2", 670, F::Sentence),
        text("M2", 680, F::Marker, Place::AfterText),
        field("Menge1", 810),
        field("Menge2", 850),
        rule(900),
        text("C2", 910, F::Caption),
        field("Bezeichnung1", 1010),
        field("Bezeichnung2", 1050),
        rule(1100),
        text("C3", 1110, F::Caption),
        text("W1", 1170, F::Sentence),
        field("Datum2", 1290),
        rule(1340),
        text("C4_1", 1350, F::Caption),
        text("C4_2", 1395, F::Caption),
        text("C4_3", 1440, F::Caption),
        field("Datum3", 1550),
        rule(1600),
        text("C5", 1610, F::Caption),
        text("W2", 1670, F::Sentence),
        text("M3", 1660, F::Marker, Place::AfterText),
        field("StaatOrt1", 1770),
        field("StaatOrt2", 1810),
        rule(1860),
        text("C6", 1870, F::Caption),
        text("W3", 1980, F::Sentence),
        text("M4", 1970, F::Marker, Place::AfterText),
        field("Datum1", 2070),
        rule(2120),
        text("C7", 2130, F::Caption),
        field("Unterschrift", 2230),
        rule(2280),
        text("C8", 2290, F::Caption),
        text("F", 2440, F::Caption),
    };
    return layout;
}

// Searches from the top and takes the first match, so a second entry with the same key would never
// be reached. An unknown key gives an empty string, which printSheet() treats like a piece the
// language does without. The language is used as an index unchecked and must lie between 0 and 2.
QString wording(const QString &key, Language language) {
    for (const Wording &w : wordingTable())
        if (w.key == key) return w.texts[static_cast<int>(language)];
    return {};
}

// The keys come in table order and include those whose text is empty in some language, such as M1
// in German.
QStringList wordingKeys() {
    QStringList keys;
    for (const Wording &w : wordingTable())
        keys << w.key;
    return keys;
}

void printSheet(print::Canvas &canvas, const db::Table &doc, Language language,
                const print::Progress &progress) {
    print::reportProgress(progress, 0);
    // Where the last text ended, as the pen stands after drawing it.
    int penX = RuleLeft;
    for (const SheetItem &item : sheetLayout()) {
        if (item.kind == SheetItem::Kind::Rule) {
            canvas.drawLine(RuleLeft, item.y, RuleRight, item.y);
            continue;
        }
        applyFont(canvas, item.font);
        const QString text =
            item.kind == SheetItem::Kind::Field ? doc.text(item.key) : wording(item.key, language);
        const int width = canvas.textWidth(text);
        int x = RuleLeft;
        if (item.place == Place::Centred) x = centredX(width);
        if (item.place == Place::AfterText) x = penX;
        print::drawNonEmpty(canvas, x, item.y, text);
        penX = x + width;
    }
}

} // namespace dvl::gelangen
