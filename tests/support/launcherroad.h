#pragma once

// For real-process tests that link the launcher (dvllauncher).
#include "clerkroad.h"
#include "settings/registry.h"
#include "tdoclistmodel.h"
#include "testenv.h"
#include "tfrmmain.h"
#include "xdisplay.h"

#include <QFile>
#include <QList>
#include <QPair>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace dvltest {

/// A clerk's road through the launcher: one module program and its
/// descriptor copied from the built suite into this program folder, a private
/// X display the programs show their windows on, their messages traced to a
/// file, and the launcher's main window running in this process.
class LauncherRoadFixture : public SuiteFixture {
protected:
    /// Copies the module `program` (and `program`.png) and starts the display.
    void setUpRoad(const QString &program) {
        const QString suite = builtSuiteDir();
        ASSERT_FALSE(suite.isEmpty());
        copyExecutable(suite + QStringLiteral("PlugIn/") + program, plugInPath() + program);
        ASSERT_TRUE(QFile::copy(suite + QStringLiteral("PlugIn/") + program + QStringLiteral(".png"),
                                plugInPath() + program + QStringLiteral(".png")));
        m_suite = suite;
        ASSERT_TRUE(m_display.start());
        m_trace = m_temp.path() + QStringLiteral("/messages.txt");
        // The programs this test starts show their windows on the private display.
        for (const char *name : {"DISPLAY", "QT_QPA_PLATFORM", "DVL_MESSAGE_TRACE"})
            m_savedEnv.append({name, qgetenv(name)});
        qputenv("DISPLAY", m_display.name().toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("DVL_MESSAGE_TRACE", QFile::encodeName(m_trace));
        dvl::WriteValuestoRegistry(QStringLiteral("PDF-Ordner"), m_temp.path() + QStringLiteral("/pdf/"));
    }
    void TearDown() override {
        m_main.reset();
        for (const auto &[name, value] : m_savedEnv)
            value.isNull() ? qunsetenv(name) : qputenv(name, value);
        SuiteFixture::TearDown();
    }

    static void copyExecutable(const QString &from, const QString &to) {
        QFile::remove(to);
        ASSERT_TRUE(QFile::copy(from, to)) << from.toStdString();
        QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    /// The launcher's main window over this program folder, its one module selected;
    /// its number questions are answered from m_answers (none left: Cancel).
    TfrmMain &launcher() {
        m_main = std::make_unique<TfrmMain>(appPath());
        EXPECT_EQ(m_main->FormCreate(), TfrmMain::CreateResult::Ok);
        m_main->InputQuery = [this](const QString &, const QString &,
                                    const QString &) -> std::optional<QString> {
            if (m_answers.isEmpty()) return std::nullopt;
            return m_answers.takeFirst();
        };
        EXPECT_EQ(m_main->AnzahlFormulare, 1);
        m_main->ModulClick(0);
        return *m_main;
    }
    /// Runs a launcher command while the clerk's steps run against the module's windows.
    void command(const std::function<void()> &run, const std::function<void()> &clerk,
                 int timeoutMs = 40000) {
        // The clerk's steps always finish before the module can end.
        EXPECT_TRUE(runWithClerk(run, clerk, timeoutMs));
    }
    QStringList listColumn(int c) const {
        QStringList texts;
        const TDocListModel *model = m_main->listModel();
        for (int row = 0; row < model->rowCount(); ++row)
            texts << model->text(row, c);
        return texts;
    }
    int rowOf(const QString &number) const { return int(listColumn(0).indexOf(number)); }

    VirtualDisplay m_display;
    std::unique_ptr<TfrmMain> m_main;
    QList<std::optional<QString>> m_answers;
    QString m_suite; ///< the built suite's folder, ending in "/"
    QString m_trace;
    QList<QPair<const char *, QByteArray>> m_savedEnv;
};

} // namespace dvltest
