/*
 * Exercises the printer list, the search for the default printer and the PDF target that stands
 * behind the system's printers. FakePrinters puts a list of its own in place for the length of a
 * scope, so the results do not depend on the machine. PdfTargetTest registers a PDF folder below
 * the suite's temporary one; Printers::setUp then readies a QPrinter for an index and a title,
 * printPage draws on it, and run hands the finished file to pdfinfo or pdftotext. The fake has to
 * stand before an index is used, because the PDF target's index depends on how many system
 * printers there are.
 */
#include "print/printers.h"
#include "print/tfrmdrucker.h"
#include "settings/registry.h"
#include "testenv.h"
#include "ui/registryaccess.h"

#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

using dvl::WriteValuestoRegistry;
using dvl::print::Printers;

namespace {

/// Replaces the system's printers for one test.
class FakePrinters {
public:
    FakePrinters(const QStringList &printers, const QString &defaultPrinter) {
        Printers::setSystemPrintersForTest(printers, defaultPrinter);
    }
    // Ends the replacement with nullopt and not with an empty list, since an empty list is itself
    // a replacement: a machine without printers.
    ~FakePrinters() { Printers::setSystemPrintersForTest(std::nullopt); }
};

struct IndexCase {
    const char *name;
    QStringList printers;
    QString defaultPrinter;
    // The index as text, counted from 0, and empty when the list does not hold the default
    // printer.
    QString expected;
};

TEST(PrinterIndex, defaultPrinterIsFoundWithoutRegardToCaseAndTheLastMatchCounts) {
    // The search does not stop at its first match: with "laser", "LASER", "Matrix" and the default
    // "Laser", entries 0 and 1 both match and "1" is expected.
    const IndexCase cases[] = {
        {"exact name", {"Brother HL", "Kyocera FS"}, "Kyocera FS", "1"},
        {"names differing only in case", {"Brother HL", "KYOCERA fs", "Zebra"}, "Kyocera FS", "1"},
        {"two entries with the default's name", {"Laser", "Buero", "Laser"}, "Laser", "2"},
        {"two entries differing in case", {"laser", "LASER", "Matrix"}, "Laser", "1"},
        {"no default printer", {"Brother HL"}, "", ""},
        {"default printer not in the list", {"Brother HL"}, "Kyocera FS", ""},
        {"no printers at all", {}, "", ""},
    };
    for (const IndexCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Lives for one pass of the loop, so its destructor has run before the next case sets its
        // list.
        FakePrinters fake(c.printers, c.defaultPrinter);
        EXPECT_EQ(TfrmDrucker::GetDefaultPrinter(), c.defaultPrinter);
        EXPECT_EQ(TfrmDrucker::GetPrinterIndex(), c.expected);
    }
}

TEST(PrinterList, pdfTargetComesAfterTheSystemPrinters) {
    FakePrinters fake({"Brother HL", "Kyocera FS"}, "Kyocera FS");
    EXPECT_EQ(Printers::names(), (QStringList{"Brother HL", "Kyocera FS", "PDF-Datei"}));
    // The system printers take 0 and 1, so the PDF target's index equals their number.
    EXPECT_EQ(Printers::pdfTargetIndex(), 2);
    EXPECT_TRUE(Printers::isPdfTarget(2));
    EXPECT_FALSE(Printers::isPdfTarget(1));
    EXPECT_EQ(Printers::nameAt(1), QStringLiteral("Kyocera FS"));
    // An index past the PDF target or below 0 gives an empty name.
    EXPECT_EQ(Printers::nameAt(3), QString());
    EXPECT_EQ(Printers::nameAt(-1), QString());
}

TEST(PrinterList, machineWithoutPrintersStillHasThePdfTarget) {
    FakePrinters fake({}, QString());
    EXPECT_EQ(Printers::names(), QStringList{"PDF-Datei"});
    // The PDF target is in the list at 0 here but does not count as a default printer.
    EXPECT_EQ(Printers::defaultPrinterIndex(), -1);
}

class PdfTargetTest : public dvltest::SuiteFixture {
protected:
    void SetUp() override {
        SuiteFixture::SetUp();
        folder = m_temp.path() + QStringLiteral("/Ausdrucke/PDF/");
        // Only names the folder; nothing creates it here, so the first PDF job has to.
        WriteValuestoRegistry(QStringLiteral("PDF-Ordner"), folder);
    }
    // Gives the program's standard output. One that cannot be started or needs more than 20
    // seconds gives an empty string, so the caller's contains() check fails instead of waiting on.
    // The exit code is not looked at.
    static QString run(const QString &program, const QStringList &args) {
        QProcess p;
        p.start(program, args);
        if (!p.waitForFinished(20000)) return {};
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    /// Draws one page with a line of text as a page routine would.
    static bool printPage(QPrinter &printer, const QString &text) {
        QPainter painter;
        if (!painter.begin(&printer)) return false;
        painter.setFont(QFont(QStringLiteral("Courier New"), 12));
        painter.drawText(QPointF(200, 400), text);
        // Ending the painter finishes the job; the file may be read only after that.
        return painter.end();
    }
    QString folder;
};

TEST_F(PdfTargetTest, jobOnThePdfTargetBecomesAOnePageA4FileInTheFolder) {
    FakePrinters fake({"Brother HL"}, "Brother HL");
    EXPECT_FALSE(QFileInfo::exists(folder));
    QPrinter printer(QPrinter::HighResolution);
    QString file;
    ASSERT_TRUE(
        Printers::setUp(printer, Printers::pdfTargetIndex(), QStringLiteral("Ursprungszeugnis"), &file));
    EXPECT_EQ(file, folder + QStringLiteral("Ursprungszeugnis 001.pdf"));
    ASSERT_TRUE(printPage(printer, QStringLiteral("Probedruck Ursprung")));
    ASSERT_TRUE(QFileInfo::exists(file));

    const QString info = run(QStringLiteral("pdfinfo"), {file});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
    // A4 is 210 x 297 mm, about 595.28 x 841.89 points, so the height may show as 841 or 842, with
    // or without decimals.
    EXPECT_TRUE(info.contains(
        QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Ursprungszeugnis"))) << "the job title is the document's title";
    EXPECT_TRUE(run(QStringLiteral("pdftotext"), {file, QStringLiteral("-")})
                    .contains(QStringLiteral("Probedruck Ursprung")));
}

TEST_F(PdfTargetTest, everyJobGetsAFileOfItsOwnNamedFromItsTitle) {
    FakePrinters fake({}, QString());
    QStringList files;
    for (const QString &title : {QStringLiteral("Ursprungszeugnis"), QStringLiteral("Ursprungszeugnis"),
                                 QStringLiteral("EUR.1 / Rückseite: Kopie?")}) {
        QPrinter printer(QPrinter::HighResolution);
        QString file;
        // Without system printers the PDF target is index 0.
        ASSERT_TRUE(Printers::setUp(printer, 0, title, &file));
        ASSERT_TRUE(printPage(printer, title));
        files << QFileInfo(file).fileName();
    }
    // The number counts per title: the repeated title goes on to 002, while the third starts at
    // 001 again. Slash, colon and question mark each become an underscore; the dot and the umlaut
    // stay.
    EXPECT_EQ(files, (QStringList{"Ursprungszeugnis 001.pdf", "Ursprungszeugnis 002.pdf",
                                  "EUR.1 _ Rückseite_ Kopie_ 001.pdf"}));
    EXPECT_EQ(QDir(folder).entryList({"*.pdf"}, QDir::Files).size(), 3);
}

TEST_F(PdfTargetTest, pdfFolderDefaultsToTheDocumentsFolder) {
    // Overwrites the folder from SetUp, as the default applies only when the registered one is
    // empty.
    WriteValuestoRegistry(QStringLiteral("PDF-Ordner"), QString());
    const QString documents = m_temp.path() + QStringLiteral("/Dokumente");
    // Qt takes the documents folder from this XDG file, which keeps the test out of the user's
    // real one.
    dvltest::writeFile(configHome() + QStringLiteral("/user-dirs.dirs"),
                       QStringLiteral("XDG_DOCUMENTS_DIR=\"%1\"\n").arg(documents).toUtf8());
    EXPECT_EQ(Printers::pdfFolder(), documents + QStringLiteral("/Dovaris light PDF/"));
    // Asking for the folder has also created it, together with the documents folder above it.
    EXPECT_TRUE(QFileInfo(documents + QStringLiteral("/Dovaris light PDF")).isDir());
}

TEST_F(PdfTargetTest, printerUsedForAPdfJobBeforeNoLongerWritesTheFile) {
    FakePrinters fake({"Brother HL"}, "Brother HL");
    QPrinter printer(QPrinter::HighResolution);
    // Behind the one system printer the PDF target is index 1. The same QPrinter goes to index 0
    // next, where an output file name left over would send that job into the file again.
    ASSERT_TRUE(Printers::setUp(printer, 1, QStringLiteral("Seite 1")));
    ASSERT_FALSE(printer.outputFileName().isEmpty());
    // Filled beforehand to show that setUp empties it for a job that writes no file.
    QString file = QStringLiteral("unverändert");
    ASSERT_TRUE(Printers::setUp(printer, 0, QStringLiteral("Seite 2"), &file));
    EXPECT_TRUE(printer.outputFileName().isEmpty());
    EXPECT_TRUE(file.isEmpty());
    // Only 0 and 1 exist here; setUp refuses an index on either side of them.
    EXPECT_FALSE(Printers::setUp(printer, 2, QStringLiteral("Seite 3")));
    EXPECT_FALSE(Printers::setUp(printer, -1, QStringLiteral("Seite 3")));
}

} // namespace
