/*
 * Gives tests a private program folder and stands in for the user at message boxes and modal
 * dialogs. Message boxes go through a replaced handler that records and answers them at once,
 * while modal dialogs are caught by polling timers. Those timers share one parent object, through
 * which the ones still waiting can be dropped together. The fixture redirects XDG_CONFIG_HOME for
 * the whole process and puts the earlier value back at the end.
 */
#include "testenv.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

namespace dvltest {

// The handler holds this object's address, so it must not outlive the recorder; the destructor
// takes it out. Queued answers are used up first, in order and as given, without a check against
// the offered buttons.
MessageRecorder::MessageRecorder(dvl::MsgButton defaultAnswer) : m_default(defaultAnswer) {
    dvl::setMessageHandler([this](dvl::MsgKind kind, const QString &text, dvl::MsgButtons buttons) {
        m_messages.append({kind, text, buttons});
        if (!m_answers.isEmpty())
            return m_answers.takeFirst();
        // A default of Ok also confirms a Yes/No question: with only Yes and No offered, the
        // answer is Yes.
        if (m_default == dvl::MsgButton::Ok && !buttons.testFlag(dvl::MsgButton::Ok) && buttons.testFlag(dvl::MsgButton::Yes))
            return dvl::MsgButton::Yes;
        return m_default;
    });
}

// Sets an empty handler, not the one found at construction, so recorders are not meant to be
// nested.
MessageRecorder::~MessageRecorder() { dvl::setMessageHandler({}); }

QStringList MessageRecorder::texts() const {
    QStringList list;
    for (const ShownMessage &m : m_messages)
        list << m.text;
    return list;
}

void SuiteFixture::SetUp() {
    ASSERT_TRUE(m_temp.isValid());
    m_appPath = m_temp.path() + QStringLiteral("/suite/");
    // Only PlugIn is made here; the Data folder is left to whoever needs it.
    QDir().mkpath(m_appPath + QStringLiteral("PlugIn"));
    m_config = m_temp.path() + QStringLiteral("/config");
    QDir().mkpath(m_config);
    m_oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config));
}

void SuiteFixture::TearDown() { qputenv("XDG_CONFIG_HOME", m_oldConfig); }

void SuiteFixture::writeRegistryPaths() {
    // Kept in the settings file directly, so the fixture does not depend on the
    // code under test.
    const QString path = m_config + QStringLiteral("/Quelmar/DovarisLight.reg");
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString json = QStringLiteral(R"({"key": "Software\\Quelmar\\DovarisLight", "values": {)"
                                        R"("Programm-Pfad": {"kind": "string", "data": "%1"},)"
                                        R"("Datenbank-Pfad": {"kind": "string", "data": "%2"}}})")
                             .arg(appPath(), dataPath());
    writeFile(path, json.toUtf8());
}

QString builtSuiteDir() {
    const QString dir = qEnvironmentVariable("DOVARIS_SUITE_DIR");
    return dir.isEmpty() ? QString() : (dir.endsWith(QLatin1Char('/')) ? dir : dir + QLatin1Char('/'));
}

namespace {
/// The parent of the timers of onNextModal still waiting for their dialog.
QObject &pendingModals() {
    // Made on the first call as a child of qApp, so the application object must exist by then.
    static QObject *parent = new QObject(qApp);
    return *parent;
}
} // namespace

void cancelPendingModals() {
    for (QTimer *timer : pendingModals().findChildren<QTimer *>(Qt::FindDirectChildrenOnly)) {
        timer->stop();
        // Deleted at once, not by deleteLater, so the answer function and what it captured are
        // gone when this returns.
        delete timer;
    }
}

// Time is counted in ticks of 20 ms, not by a clock: with timeoutMs = 50 the ticks at 20 and 40 go
// on waiting and the one at 60 gives up. The dialog is looked for before the limit, so one present
// at that last tick is still answered.
void onNextModal(std::function<void(QWidget *)> fn, int timeoutMs) {
    auto *timer = new QTimer(&pendingModals());
    auto elapsed = std::make_shared<int>(0);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, fn, elapsed, timeoutMs] {
        *elapsed += 20;
        if (QWidget *modal = QApplication::activeModalWidget()) {
            // Stopped before fn runs, since fn may spin an event loop of its own, in which another
            // tick would call it a second time.
            timer->stop();
            timer->deleteLater();
            fn(modal);
        } else if (*elapsed > timeoutMs) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

void writeFile(const QString &path, const QByteArray &content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(content);
}

} // namespace dvltest
