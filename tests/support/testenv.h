#pragma once

#include "ui/messages.h"

#include <QDir>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace dvltest {

/// One message a program showed.
struct ShownMessage {
    dvl::MsgKind kind;
    QString text;
    dvl::MsgButtons buttons;
};

/// Replaces the message box while it lives: records every message and answers
/// from a queue (then with the default answer).
class MessageRecorder {
public:
    explicit MessageRecorder(dvl::MsgButton defaultAnswer = dvl::MsgButton::Ok);
    ~MessageRecorder();
    void answerNext(dvl::MsgButton answer) { m_answers.append(answer); }
    const QList<ShownMessage> &messages() const { return m_messages; }
    QStringList texts() const;
    void clear() { m_messages.clear(); }

private:
    QList<ShownMessage> m_messages;
    QList<dvl::MsgButton> m_answers;
    dvl::MsgButton m_default;
};

/// A fresh program folder (with PlugIn/ and Data/ paths) and a fresh settings
/// file for each test; the folders are removed afterwards.
class SuiteFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Program folder, ending in "/".
    QString appPath() const { return m_appPath; }
    QString dataPath() const { return m_appPath + QStringLiteral("Data/"); }
    QString plugInPath() const { return m_appPath + QStringLiteral("PlugIn/"); }
    QString configHome() const { return m_config; }
    /// Writes the registry paths as the launcher does for this program folder.
    void writeRegistryPaths();

    QTemporaryDir m_temp;
    QString m_appPath;
    QString m_config;
    QByteArray m_oldConfig;
};

/// The built suite folder (the launcher and PlugIn/ with the module programs).
QString builtSuiteDir();

/// Answers the next modal dialog or message box that appears within timeoutMs
/// by calling fn on it (from a timer, as a user would click).
void onNextModal(std::function<void(QWidget *)> fn, int timeoutMs = 5000);
/// Drops the answers of onNextModal that no dialog took. The test main calls
/// it after every test, so an answer armed for a dialog that never came (and
/// holding that test's locals) cannot reach the next test's dialog.
void cancelPendingModals();

/// Writes a text file (parents created).
void writeFile(const QString &path, const QByteArray &content);

} // namespace dvltest
