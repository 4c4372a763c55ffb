// The two programs run as the launcher runs them: their own process, the
// plug-in folder as working folder, the registry paths of the program folder,
// the launcher's sign held by the test. Boxes and buttons are answered on a
// private X display with xdotool.
#include "moduleprocess.h"
#include "pdfwords.h"
#include "supplierfixture.h"
#include "xdisplay.h"

#include <optional>
#include <QProcess>

using namespace dvl;
using namespace dvl::supplier;

namespace {

constexpr double Tolerance = 0.3; // mm

class SupplierProcessTest : public SupplierFixture {
protected:
    void TearDown() override {
        // A program still running is killed before the folders go.
        m_process.reset();
        SupplierFixture::TearDown();
    }
    /// Runs the program with the arguments; its exit code, -1 when it did not end in time.
    int run(const QString &program, const QStringList &arguments, const QProcessEnvironment &env,
            const std::function<void()> &whileRunning = {}) {
        m_process.emplace();
        if (!m_process->start(dvltest::builtModule(program), arguments,
                              dvltest::builtSuiteDir() + QStringLiteral("PlugIn"), env))
            return -1;
        if (whileRunning) whileRunning();
        return m_process->waitForEnd(20000);
    }
    static QProcessEnvironment offscreen() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return env;
    }
    std::optional<dvltest::ModuleProcess> m_process;
};

TEST_F(SupplierProcessTest, theLongRowNameGivesOneRowOfThirtyCharactersAfterRepeatedStarts) {
    // DELETE of a stored document ends the program by itself: one start each.
    for (int nr = 10; nr < 13; ++nr) {
        addDocument(longTermSupplier(), nr, {}, wares(2));
        ASSERT_EQ(run(QStringLiteral("longtermsupplier"), {QStringLiteral("Delete"), QString::number(nr)},
                      offscreen()),
                  0);
        EXPECT_TRUE(positionsOf(longTermSupplier(), nr).isEmpty());
    }
    using R = std::pair<QString, int>;
    EXPECT_EQ(settingsRows(),
              (QList<R>{{"Langzeiterklärung10_15", -1}, {"Langzeiterklärung10_15 Listing", -1}}));
}

TEST_F(SupplierProcessTest, printOfAThreeSheetDeclarationWritesOnePdfWithAPositionLineOnEverySheet) {
    if (print::Printers::count() != 1)
        GTEST_SKIP() << "this machine has printers of its own; the job would go to its default printer";
    dvltest::VirtualDisplay display;
    ASSERT_TRUE(display.start());
    addDocument(longTermSupplier(), 5, {{"Firma1", "Empfaenger-GmbH"}}, wares(47, QStringLiteral("Ware-%1")));
    const QString trace = m_temp.path() + QStringLiteral("/messages.txt");
    QProcessEnvironment env = display.environment();
    env.insert(QStringLiteral("DVL_MESSAGE_TRACE"), trace);
    const int code =
        run(QStringLiteral("longtermsupplier"), {QStringLiteral("print"), QStringLiteral("5")}, env, [&] {
            // Enter is "&Drucken"; then the message about the white paper.
            EXPECT_TRUE(display.pressKey(QStringLiteral("^Druck Lieferantenerklärung$")));
            EXPECT_TRUE(display.pressKey(QStringLiteral("^Dovaris Light - Langzeitlieferantenerklärung$")));
        });
    ASSERT_EQ(code, 0);
    EXPECT_EQ(
        dvltest::readLines(trace),
        QStringList{"information\tBitte legen Sie die Hauptseite, gefolgt\\r\\nvon weißem Papier in den "
                    "Drucker ein!"});

    const QStringList files = QDir(pdfFolder).entryList({"*.pdf"}, QDir::Files);
    ASSERT_EQ(files.size(), 1) << "one job: " << files.join(", ").toStdString();
    EXPECT_TRUE(files.first().startsWith(QStringLiteral("Lieferantenerkl"))) << files.first().toStdString();
    QVector<dvltest::PdfWord> words;
    QVector<dvltest::PdfPage> pages;
    dvltest::readPdfWords(pdfFolder + files.first(), words, pages);
    ASSERT_EQ(pages.size(), 3) << "pdftotext (poppler-utils) missing?";
    struct Line {
        const char *text;
        int page;
        double x, y; // mm from the sheet's top-left
    };
    for (const Line &l : {Line{"Ware-1", 0, 25.0, 51.0}, Line{"Ware-2", 0, 25.0, 55.0},
                          Line{"Ware-3", 1, 23.0, 60.0}, Line{"Ware-46", 1, 23.0, 275.0},
                          Line{"Ware-47", 2, 23.0, 60.0}, Line{"Empfaenger-GmbH", 0, 25.0, 64.0}}) {
        SCOPED_TRACE(l.text);
        const dvltest::PdfWord *w = dvltest::findPdfWord(words, QString::fromLatin1(l.text));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->page, l.page);
        EXPECT_NEAR(w->xMin, l.x, Tolerance);
        EXPECT_NEAR(w->yMin, l.y, Tolerance);
    }
    for (const dvltest::PdfPage &p : pages) {
        EXPECT_NEAR(p.width, 210.0, 0.1);
        EXPECT_NEAR(p.height, 297.0, 0.1);
    }
    // The appendix header stands on both appendix sheets.
    int headers = 0;
    for (const dvltest::PdfWord &w : words)
        headers += w.text == QLatin1String("Anhang") ? 1 : 0;
    EXPECT_EQ(headers, 2);
}

} // namespace
