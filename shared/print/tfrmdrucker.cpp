/*
 * Shows the printer calibration rows in a dialog with an editable grid and writes changes back.
 * One constructor opens a table of its own on the shared database, the other borrows the caller's;
 * m_source points at whichever is shown, and tbBenutz is set only in the first case. CellText
 * turns printer indexes into names, and the cells are painted from it. An edit first moves from
 * the grid into the row and is then posted, by done() for the own table and by Execute() for a
 * borrowed one.
 */
#include "print/tfrmdrucker.h"

#include "db/shareddb.h"
#include "print/printers.h"
#include "ui/messages.h"

#include <QApplication>
#include <QHeaderView>
#include <QMenuBar>
#include <QStyle>
#include <QPainter>
#include <QVBoxLayout>

using namespace dvl;
using dvl::grid::GridDrawFlag;
using dvl::grid::TColumn;

namespace {

// The column definition, the comparison in CellText and the update in SetDefaultPrinters share
// this spelling and must keep naming the same field.
const QString &fieldSchnittst() {
    static const QString name = QStringLiteral("schnittst");
    return name;
}

QVector<TColumn> settingsColumns(bool launcher) {
    return {
        // The page kind is the row's key, by which the modules find their
        // rows: it is never edited here.
        {.FieldName = QStringLiteral("name"), .Title = QStringLiteral("Formular-Name"), .ReadOnly = true},
        {.FieldName = QStringLiteral("spalte"), .Title = QStringLiteral("Spalte in 10/mm")},
        {.FieldName = QStringLiteral("zeile"), .Title = QStringLiteral("Zeile in 10/mm")},
        {.FieldName = QStringLiteral("Anzahl_Kopien"), .Title = QStringLiteral("Anzahl Kopien")},
        {.FieldName = fieldSchnittst(),
         .Title = QStringLiteral("Drucker"),
         .Width = 233,
         .ReadOnly = launcher},
        {.FieldName = QStringLiteral("Orientation"),
         .Title = QStringLiteral("Ausrichtung"),
         .Width = 109,
         .PickList = {QStringLiteral("Hochformat"), QStringLiteral("Querformat")}},
    };
}

/// Stores a pending change of the settings rows; tells the user when it fails.
void postSettings(db::Table &table, QWidget *parent) {
    if (!table.isEditing() || table.post()) return;
    showStoreError(table.lastError(), parent);
    table.cancel();
}

} // namespace

TfrmDrucker::TfrmDrucker(db::Database &sharedDb, QWidget *parent)
    : QDialog(parent), tbBenutz(std::make_unique<db::Table>(sharedDb, db::sBenutzTable(), this)) {
    // Set before buildUi(), which hands it to the grid. buildUi() also asks isLauncherVariant(),
    // so tbBenutz has to exist by then.
    m_source = tbBenutz.get();
    buildUi();
    FormCreate();
}

TfrmDrucker::TfrmDrucker(db::Table &source, QWidget *parent) : QDialog(parent), m_source(&source) {
    buildUi();
}

TfrmDrucker::~TfrmDrucker() = default;

void TfrmDrucker::buildUi() {
    setWindowTitle(QStringLiteral("Drucker - Justierung"));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    m_printers = print::Printers::names();
    m_defaultPrinter = GetDefaultPrinter();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    MainMenu1 = new QMenuBar(this);
    Schliessen1 = MainMenu1->addAction(QStringLiteral("&Schließen"));
    Info1 = MainMenu1->addAction(QStringLiteral("&Info"));
    // close() on a QDialog ends in done() by way of reject(), so leaving through the menu keeps a
    // pending edit just as the window's close button does.
    connect(Schliessen1, &QAction::triggered, this, &QDialog::close);
    connect(Info1, &QAction::triggered, this, &TfrmDrucker::Info1Click);
    layout->setMenuBar(MainMenu1);

    DBGridPlus1 = new grid::TDBGridPlus(this);
    DBGridPlus1->setObjectName(QStringLiteral("DBGridPlus1"));
    // DBGridPlus1DrawColumnCell, connected below, fills and writes the cells itself, because the
    // printer column holds an index but has to show a name.
    DBGridPlus1->setDefaultDrawing(false);
    DBGridPlus1->setColumns(settingsColumns(isLauncherVariant()));
    DBGridPlus1->setDataSource(m_source);
    DBGridPlus1->setDefaultRowHeight(17);
    connect(DBGridPlus1, &grid::TDBGridPlus::OnDrawColumnCell, this, &TfrmDrucker::DBGridPlus1DrawColumnCell);
    layout->addWidget(DBGridPlus1);

    // Wide enough for every column with the scroll bar beside them, so that
    // "Ausrichtung" is never cut at the window's edge.
    const int columns = DBGridPlus1->horizontalHeader()->length() + DBGridPlus1->verticalHeader()->sizeHint().width() +
                        2 * DBGridPlus1->frameWidth() +
                        DBGridPlus1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, DBGridPlus1);
    // Columns adding up to 650 pixels still give a window of 708, while 760 widen it to 760.
    resize(qMax(708, columns), 429 + MainMenu1->sizeHint().height());
}

void TfrmDrucker::FormCreate() {
    if (!tbBenutz->open()) showMessage(MsgKind::Error, tbBenutz->lastError(), MsgButton::Ok, this);
}

QString TfrmDrucker::GetDefaultPrinter() {
    return print::Printers::defaultPrinter();
}

QString TfrmDrucker::GetPrinterIndex() {
    const int index = print::Printers::defaultPrinterIndex();
    return index < 0 ? QString() : QString::number(index);
}

void TfrmDrucker::Execute(db::Table &tbbenutz, QWidget *parent) {
    TfrmDrucker form(tbbenutz, parent);
    form.exec();
    // done() posts only the dialog's own table, so a change left in the caller's table is posted
    // here, once the modal dialog has ended.
    postSettings(tbbenutz, parent);
}

void TfrmDrucker::done(int result) {
    // Must come before the post: text still in an open cell editor is not yet part of the row and
    // would be missing from what is stored.
    DBGridPlus1->UpdateData();
    if (tbBenutz) postSettings(*tbBenutz, this);
    QDialog::done(result);
}

bool TfrmDrucker::SetDefaultPrinters() {
    if (!tbBenutz || !tbBenutz->isOpen()) return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    DBGridPlus1->UpdateData();
    db::Table &table = *tbBenutz;
    QString error;
    // A pending edit is posted before the transaction starts, so a later failure in the loop does
    // not take the user's own change back with it.
    bool ok = !table.isEditing() || table.post();
    if (!ok) {
        error = table.lastError();
    } else {
        // All rows or none: a failure half-way leaves every row as it was.
        db::Transaction transaction(table.database());
        ok = transaction.isActive();
        // When first() finds no row, ok stays true and the method succeeds with nothing changed.
        // Otherwise the loop stops at the first row that cannot be set or posted.
        if (ok && table.first()) {
            do {
                ok = table.setValue(fieldSchnittst(), -1) && table.post();
            } while (ok && table.next());
        }
        if (!ok)
            error = transaction.isActive() ? table.lastError() : table.database().lastError();
        else if (!transaction.commit()) {
            ok = false;
            error = table.database().lastError();
        }
    }
    // The transaction object has gone out of scope here, so the refresh reads the rows after its
    // end and replaces the values the loop had set.
    if (!ok) {
        table.cancel();
        table.refresh();
    }
    // Restored before the message box, which would otherwise appear under the hourglass.
    QApplication::restoreOverrideCursor();
    if (!ok)
        showMessage(MsgKind::Error,
                    QStringLiteral("Die Formulare konnten nicht auf den Standarddrucker gesetzt werden.\r") +
                        error,
                    MsgButton::Ok, this);
    return ok;
}

QString TfrmDrucker::PrinterName(const QVariant &schnittst) const {
    // Null shows as empty, apart from -1, which stands for the default printer. With three
    // printers, 2 gives the last name and 3 gives an empty text.
    if (schnittst.isNull()) return {};
    const int index = schnittst.toInt();
    if (index == -1) return m_defaultPrinter;
    return index >= 0 && index < m_printers.size() ? m_printers.at(index) : QString();
}

QString TfrmDrucker::CellText(int row, int column) const {
    const grid::DBGridModel *model = DBGridPlus1->gridModel();
    if (model->column(column).FieldName.compare(fieldSchnittst(), Qt::CaseInsensitive) == 0)
        return PrinterName(model->value(row, column));
    return model->text(row, column);
}

void TfrmDrucker::DBGridPlus1DrawColumnCell(QPainter *canvas, const QRect &rect, int dataCol, int dataRow,
                                            const grid::TColumn &, grid::TGridDrawState state) {
    const QPalette &palette = DBGridPlus1->palette();
    const bool selected = state.testFlag(GridDrawFlag::gdSelected);
    canvas->fillRect(rect, palette.color(selected ? QPalette::Highlight : QPalette::Base));
    canvas->setPen(selected ? palette.color(QPalette::HighlightedText) : QColor(Qt::blue));
    // The signal delivers the column before the row, while CellText takes the row first.
    canvas->drawText(rect.adjusted(1, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     CellText(dataRow, dataCol));
}

void TfrmDrucker::Info1Click() {
    showMessage(
        MsgKind::Information,
        QStringLiteral("Sollte ein Modul nicht angezeigt werden, müssen Sie dieses Modul einmal starten.\r\n"
                       "Anschließend sollte auch dies Angezeigt werden."),
        MsgButton::Ok, this);
}
