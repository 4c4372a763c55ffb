// The commands of the launcher on the certificate: NEW, COPY and DELETE with
// the text date of issue, and the numbers that are refused.
#include "gelangenfixture.h"

#include <functional>
#include <QLineEdit>

using namespace dvl;
using namespace dvl::gelangen;

namespace {

// Gives the tests in this group a name of their own on top of the shared fixture.
class GelangenCommandTest : public GelangenFixture {};

TEST_F(GelangenCommandTest, commandsRunOneAfterAnotherOnTheStoredCertificates) {
    addDocument(4, fullCertificate());
    // A snapshot taken before the commands run; the copy is compared with it, and so is the source
    // afterwards.
    const QVariantMap four = document(4);
    // Makes sure the snapshot holds a set Boolean, so that the field comparison after COPY has
    // more than defaults to compare.
    ASSERT_EQ(four.value("InNach").toBool(), true);

    // One command line and the state it must leave behind; check is optional and holds what goes
    // beyond the common comparisons.
    struct Step {
        QStringList arguments;
        Result result;
        QList<int> numbers; // stored afterwards
        QString status;     // of an open window
        QString message;    // the one message shown, if any
        std::function<void()> check;
    };
    // The steps share one database, so their order counts: COPY makes 12, the first DELETE removes
    // it, and the second finds it gone and opens the window on number 0 without a message. The
    // changing upper and lower case shows that commands are accepted in either.
    const Step steps[] = {
        {{"NEW", "5"},
         Result::OpenWindow,
         {4, 5},
         "Beleg-Nr. : 5",
         {},
         [&] {
             // NEW puts today's date both into the stored certificate and into the open window's
             // box.
             EXPECT_EQ(document(5).value("Datum1").toString(), today());
             EXPECT_EQ(window().box("Datum1")->text(), today());
         }},
        {{"COPY", "4", "12"},
         Result::OpenWindow,
         {4, 5, 12},
         "Beleg-Nr. : 12",
         {},
         [&] {
             EXPECT_EQ(window().master().value("BelegNr").toInt(), 12);
             EXPECT_EQ(window().box("NameAnschrift1")->text(), QStringLiteral("NameAnschrift1"));
             const QVariantMap copy = document(12);
             // Walks over the source's fields, so a field missing from the copy fails as well. The
             // number and the date of issue alone may differ: 03.02.2024 in the source becomes
             // today's date.
             for (auto it = four.begin(); it != four.end(); ++it) {
                 SCOPED_TRACE(it.key().toStdString());
                 if (it.key() == "BelegNr")
                     EXPECT_EQ(copy.value(it.key()).toInt(), 12);
                 else if (it.key() == "Datum1")
                     EXPECT_EQ(copy.value(it.key()).toString(), today());
                 else
                     EXPECT_EQ(copy.value(it.key()), it.value());
             }
             // Copying must leave the source as it was.
             EXPECT_EQ(document(4), four);
         }},
        {{"copy", "9", "13"},
         Result::EndWithError,
         {4, 5, 12},
         {},
         "Die Quell-BelegNr wurde nicht gefunden!"},
        {{"Copy", "4", "5"},
         Result::EndWithError,
         {4, 5, 12},
         {},
         "Die Ziel-BelegNr wurde bereits vergeben!"},
        {{"DELETE", "12"}, Result::EndModule, {4, 5}, {}, {}},
        {{"delete", "12"}, Result::OpenWindow, {4, 5}, "Beleg-Nr. : 0", {}},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.arguments.join(' ').toStdString());
        // A fresh recorder for each step, so messages of earlier steps do not count.
        dvltest::MessageRecorder messages;
        EXPECT_EQ(start(step.arguments), step.result);
        EXPECT_EQ(documentNumbers(), step.numbers);
        EXPECT_EQ(messages.texts(), step.message.isEmpty() ? QStringList() : QStringList{step.message});
        // The status text is compared only after a step that opens the window; the refused and
        // finished commands leave it out.
        if (step.result == Result::OpenWindow) EXPECT_EQ(window().statusText(0), step.status);
        if (step.check) step.check();
    }
}

} // namespace
