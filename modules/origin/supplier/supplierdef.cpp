/*
 * Describes the two supplier declarations, long-term and single, as data: tables, window texts,
 * and the items of the main page and its appendix. `declaration` fills what both share, and
 * `longTermSupplier` and `singleSupplier` then add what differs. Page items refer to document
 * fields by name, so each name in a layout has to exist in the field list of the same variant.
 * Each variant is built once, on the first call, and handed out by reference.
 */
#include "supplierdef.h"

namespace dvl::supplier {
namespace {

using db::Field;
using Kind = PageItem::Kind;

print::FontSpec courier(int height) {
    return {.family = QStringLiteral("Courier New"), .height = height};
}
print::FontSpec arial(int height, bool bold = false, bool underline = false) {
    return {.family = QStringLiteral("Arial"), .height = height, .bold = bold, .underline = underline};
}

// Most document values are printed this way: in Courier New, 40 high unless the caller passes
// another height.
PageItem field(const QString &name, int x, int y, int height = 40) {
    return {Kind::Field, name, x, y, courier(height)};
}

/// The three country lines of the preferential trade.
QVector<Field> laenderFields(int size) {
    // The size is a parameter because the tables differ: 75 characters in the long-term
    // declaration, 70 in the single one.
    QVector<Field> fields;
    for (int i = 1; i <= 3; ++i)
        fields << db::strField(QStringLiteral("Laender%1").arg(i), size);
    return fields;
}
// One height per country line, in order: {930, 970, 1010} puts `Laender1` at 930, `Laender2` at
// 970 and `Laender3` at 1010. The table has only three such fields, so a longer list would name
// fields that do not exist.
QVector<PageItem> laenderItems(int x, const QVector<int> &lines) {
    QVector<PageItem> items;
    for (int i = 0; i < lines.size(); ++i)
        items << field(QStringLiteral("Laender%1").arg(i + 1), x, lines[i]);
    return items;
}

/// The six cumulation check boxes (only 1 and 4 are shown and printed).
QVector<Field> kumulierungFields() {
    // All six belong to the table, although the page layouts use two. The numbers are part of the
    // field names, so 1 and 4 must not be renumbered to 1 and 2.
    QVector<Field> fields;
    for (int i = 1; i <= 6; ++i)
        fields << db::boolField(QStringLiteral("Kumulierung%1").arg(i));
    return fields;
}

// Memo fields, which unlike the string fields around them are declared without a length. Neither
// variant's page lists contain an item for them.
QVector<Field> zoneFields() {
    return {db::memoField(QStringLiteral("ZoneA")), db::memoField(QStringLiteral("ZoneB")),
            db::memoField(QStringLiteral("ZoneC"))};
}

// Number and position together form the key, so a document can have many positions but each `Pos`
// only once. The number is called `BelegNr` here and `BelegNummer` in the document table; code
// that works on both has to use the right name for each.
db::TableDef positionTable(const QString &name, const QString &master) {
    return {.name = name,
            .fields = {db::intField(QStringLiteral("BelegNr")), db::intField(QStringLiteral("Pos")),
                       db::strField(QStringLiteral("Bezeichnung"), 75)},
            .indexes = {db::primaryKey({QStringLiteral("BelegNr"), QStringLiteral("Pos")})},
            .masterTable = master,
            .linkFields = {QStringLiteral("BelegNr")}};
}

// Only the last line depends on the program: for the single declaration it reads "eine
// Einzellieferantenerklärung zu erfassen."
QString manualStart(const QString &lastLine) {
    return QStringLiteral("Sie haben dieses Programm manuell gestartet. Aus technischen Gründen\r\n"
                          "funktioniert dies leider nicht. Starten Sie bitte das Grundprogramm um die\r\n") +
           lastLine;
}

/// What both declarations make the same way: the titles and the manual-start
/// text from the caption, the document table named after the program (keyed on
/// its number, its date next; `fields` follow; the launcher lists number, date and
/// `listed`) and the position table linked to it.
SupplierVariant declaration(const QString &program, const QString &caption, const QString &database,
                            const QString &alias, const QString &listed, const QVector<Field> &fields) {
    SupplierVariant d;
    // The program name also names the tables: `longtermsupplier` gives the document table
    // `longtermsupplier` and the position table `longtermsupplierPos`. A new program name
    // therefore means new tables as well.
    d.program = program;
    d.appTitle = QStringLiteral("Dovaris Light - ") + caption;
    d.caption = caption;
    d.manualStartText = manualStart(QStringLiteral("eine %1 zu erfassen.").arg(caption));
    d.database = database;
    d.alias = alias;
    // `fields` is appended after number and date in the order given, so the caller decides the
    // column order. `listed` must be the name of one of these fields, since the index below refers
    // to it.
    d.master = {.name = program,
                .fields = QVector<Field>{db::intField(QStringLiteral("BelegNummer")),
                                         db::dateField(QStringLiteral("BelegDatum"))} +
                          fields,
                .indexes = {db::primaryKey({QStringLiteral("BelegNummer")}),
                            // The launcher's list reads its fields from this index alone.
                            db::Index{.name = QStringLiteral("iListe"),
                                      .fields = {QStringLiteral("BelegNummer"), QStringLiteral("BelegDatum"),
                                                 listed}}}};
    d.positions = positionTable(program + QStringLiteral("Pos"), program);
    return d;
}

/// The legal basis line; the declarations cite different annexes.
QString legalBasis(const QString &annex) {
    // The annex fills the only placeholder: "22-16" ends the line with "Annex 22-16 - IA".
    return QStringLiteral("nach der Verordnung (EG) Nr. 1207/2001 bzw. nach dem Durchführungsrechtsakt zum "
                          "Unionszollkodex/Annex %1 - IA")
        .arg(annex);
}

// C++ does not fix the order in which globals of different source files are initialised. The
// variants below use these two texts, so they must not be requested from another file's static
// initialiser.
const QString responsibleCaption =
    QStringLiteral("Firma, Name und Stellung der verantwortlichen Person in der Firma");
const QString preferenceLine = QStringLiteral("mit Präferenzursprungseigenschaft");

} // namespace

const SupplierVariant &longTermSupplier() {
    static const SupplierVariant v = [] {
        // The launcher shows `Firma1` as third column here, whereas the single declaration passes
        // `AnschriftFirma1`. Field sizes and order also differ between the two, for example
        // `Firma1` with 75 characters here and 60 there, so the lists cannot be merged into one.
        SupplierVariant d = declaration(
            QStringLiteral("longtermsupplier"), QStringLiteral("Langzeitlieferantenerklärung"),
            QStringLiteral("longtermsupplier.abs"), QStringLiteral("LL"), QStringLiteral("Firma1"),
            QVector<Field>{db::strField(QStringLiteral("ListingNr1"), 15),
                           db::strField(QStringLiteral("Firma1"), 75),
                           db::strField(QStringLiteral("Firma1_1"), 75)} +
                zoneFields() + laenderFields(75) + kumulierungFields() +
                QVector<Field>{
                    db::strField(QStringLiteral("KumulierungMit"), 35),
                    db::strField(QStringLiteral("Vom"), 10), db::strField(QStringLiteral("Bis"), 10),
                    db::strField(QStringLiteral("Firma2"), 45), db::strField(QStringLiteral("OrtDatum"), 10),
                    db::strField(QStringLiteral("Ort"), 30), db::strField(QStringLiteral("NameuStell"), 60),
                    db::strField(QStringLiteral("AnschriftFirma1"), 60),
                    db::strField(QStringLiteral("AnschriftFirma2"), 43)});
        d.settingsRows = {QStringLiteral("Langzeiterklärung10_15"),
                          QStringLiteral("Langzeiterklärung10_15 Listings")};
        // One of the values that differ between the variants, 0 in the single declaration, and so
        // set here and not in `declaration`.
        d.newRowPrinter = -1;
        d.titleLines = {QStringLiteral("Langzeit-Lieferantenerklärung für Waren"), preferenceLine};
        d.basis = legalBasis(QStringLiteral("22-16"));
        // Set in this variant only; the single declaration leaves the member at its default and
        // sets `hasGoodsLine` instead.
        d.hasRecipientAndPeriod = true;

        // Two entries here but one in the single declaration, so code that uses the list has to go
        // by its length.
        d.mainPositionLines = {510, 550};
        // The list is joined from three parts so that `laenderItems` can supply the country lines.
        // `KumulierungMit` shares height 1230 with the first check box, whose partner it is, so
        // both have to move together. The last four fields form two rows, 1960 and 2000, and pass
        // height 30 in place of the default 40.
        d.mainPage = QVector<PageItem>{field(QStringLiteral("Firma1"), 250, 640),
                                       field(QStringLiteral("Firma1_1"), 250, 680),
                                       field(QStringLiteral("AnschriftFirma2"), 1000, 720)} +
                     laenderItems(250, {930, 970, 1010}) +
                     QVector<PageItem>{{Kind::Check, QStringLiteral("Kumulierung1"), 260, 1230, courier(30)},
                                       {Kind::Check, QStringLiteral("Kumulierung4"), 260, 1350, courier(30)},
                                       field(QStringLiteral("KumulierungMit"), 850, 1230),
                                       field(QStringLiteral("Vom"), 350, 1560),
                                       field(QStringLiteral("Bis"), 1120, 1560),
                                       field(QStringLiteral("Firma2"), 880, 1700),
                                       field(QStringLiteral("Ort"), 250, 1960, 30),
                                       field(QStringLiteral("OrtDatum"), 250, 2000, 30),
                                       field(QStringLiteral("NameuStell"), 600, 1960, 30),
                                       field(QStringLiteral("AnschriftFirma1"), 600, 2000, 30)};
        // Labels stand at 250 and their values at 720, on matching heights: "Gültig vom:" and the
        // period are both at 165. A `Text` item can hold field names in braces, which puts `Vom`
        // and `Bis` into one text; a `Field` item names a single field. The rule at 440 runs
        // between the name at 400 and its caption at 450, so these three move as a group.
        d.appendixHeader = {
            {Kind::Text, QStringLiteral("Anhang zu Langzeit-Lieferantenerklärung"), 250, 120,
             arial(35, true, true)},
            {Kind::Text, QStringLiteral("Gültig vom:"), 250, 165, arial(35)},
            {Kind::Text, QStringLiteral("regelmäßig geliefert an:"), 250, 210, arial(35)},
            {Kind::Text, QStringLiteral("Ursprungserzeugnis aus:"), 250, 290, arial(35)},
            {Kind::Text, QStringLiteral("{Vom} bis: {Bis}"), 720, 165, arial(35, true)},
            {Kind::Field, QStringLiteral("Firma1"), 720, 210, arial(35, true)},
            {Kind::Field, QStringLiteral("Firma1_1"), 720, 250, arial(35, true)},
            {Kind::Field, QStringLiteral("AnschriftFirma2"), 720, 290, arial(35, true)},
            {Kind::Line, QString(), 250, 440, {}, 1485},
            {Kind::Field, QStringLiteral("NameuStell"), 250, 400, courier(35)},
            {Kind::Text, responsibleCaption, 250, 450, arial(30)},
        };
        // Goes with the first line below. The single declaration starts 140 higher, at 460, and
        // has 48 positions instead of 44. Whoever moves the start has to reconsider the number.
        d.appendixPositions = 44;
        // Has to stay below the lowest header item, the caption at 450.
        d.appendixFirstLine = 600;
        d.appendixMessage = QStringLiteral(
            "Bitte legen Sie die Hauptseite, gefolgt\r\nvon weißem Papier in den Drucker ein!");
        return d;
    }();
    return v;
}

const SupplierVariant &singleSupplier() {
    static const SupplierVariant v = [] {
        // The database file, `ELNeu.abs`, does not follow the program name, so it cannot be
        // derived from `program` and is passed separately. `Vom`, `Bis`, `Firma1` and `Firma2` are
        // columns of this table too, although the page lists below have no item for them.
        SupplierVariant d = declaration(
            QStringLiteral("singlesupplier"), QStringLiteral("Einzellieferantenerklärung"),
            QStringLiteral("ELNeu.abs"), QStringLiteral("EL"), QStringLiteral("AnschriftFirma1"),
            QVector<Field>{db::strField(QStringLiteral("ListingNr1"), 65),
                           db::strField(QStringLiteral("Firma1"), 60)} +
                zoneFields() +
                QVector<Field>{
                    db::strField(QStringLiteral("Vom"), 10), db::strField(QStringLiteral("Bis"), 10),
                    db::strField(QStringLiteral("Firma2"), 60), db::strField(QStringLiteral("OrtDatum"), 10),
                    db::strField(QStringLiteral("Ort"), 30), db::strField(QStringLiteral("NameuStell"), 60),
                    db::strField(QStringLiteral("AnschriftFirma1"), 60),
                    db::strField(QStringLiteral("AnschriftFirma2"), 55)} +
                laenderFields(70) + kumulierungFields() +
                QVector<Field>{db::strField(QStringLiteral("KumulierungMit"), 35)});
        d.settingsRows = {QStringLiteral("Einzelerklärung10_15"),
                          QStringLiteral("Einzelerklärung10_15 Listings")};
        d.newRowPrinter = 0;
        d.titleLines = {QStringLiteral("Lieferantenerklärung für Waren "), preferenceLine};
        d.basis = legalBasis(QStringLiteral("22-15"));
        // The counterpart of `hasRecipientAndPeriod`, which stays at its default here.
        d.hasGoodsLine = true;

        // A single height, between `ListingNr1` at 540 and `AnschriftFirma2` at 710.
        d.mainPositionLines = {670};
        // Built like the long-term page but with positions of its own: the country lines are
        // unevenly spaced, 80 and then 90 apart, which is why `laenderItems` takes a list of
        // heights and not a step. The signature fields keep the default height of 40 here.
        d.mainPage = QVector<PageItem>{field(QStringLiteral("ListingNr1"), 250, 540),
                                       field(QStringLiteral("AnschriftFirma2"), 660, 710)} +
                     laenderItems(250, {880, 960, 1050}) +
                     QVector<PageItem>{{Kind::Check, QStringLiteral("Kumulierung1"), 265, 1360, courier(30)},
                                       {Kind::Check, QStringLiteral("Kumulierung4"), 265, 1520, courier(30)},
                                       field(QStringLiteral("KumulierungMit"), 800, 1350),
                                       field(QStringLiteral("Ort"), 250, 1840),
                                       field(QStringLiteral("OrtDatum"), 250, 1880),
                                       field(QStringLiteral("NameuStell"), 620, 1840),
                                       field(QStringLiteral("AnschriftFirma1"), 620, 1880)};
        // Shorter than the long-term header, with neither period nor recipient. The supplier's
        // name is set into the text through `{AnschriftFirma1}`. Name, rule and caption keep the
        // same distances as there, at 260, 300 and 310.
        d.appendixHeader = {
            {Kind::Text, QStringLiteral("Anhang zu Lieferantenerklärung"), 250, 120, arial(40, true, true)},
            {Kind::Text, QStringLiteral("Lieferant: {AnschriftFirma1}"), 250, 170, arial(40, true, true)},
            {Kind::Line, QString(), 250, 300, {}, 1485},
            {Kind::Field, QStringLiteral("NameuStell"), 250, 260, courier(35)},
            {Kind::Text, responsibleCaption, 250, 310, arial(30)},
        };
        d.appendixPositions = 48;
        // Below the caption at 310, the lowest header item.
        d.appendixFirstLine = 460;
        d.appendixMessage =
            QStringLiteral("Bitte legen Sie die Hauptseite gefolgt\r\nvon weißem Papier in den Drucker ein!");
        return d;
    }();
    return v;
}

} // namespace dvl::supplier
