#pragma once

#include "print/canvas.h"
#include "print/pageframe.h"

#include <deque>
#include <memory>
#include <QSize>
#include <QString>
#include <QStringList>

namespace dvl::print {

/// What one print job is: its title (the spooler's job name), the printer
/// (index into Printers::names()), the copies asked from the printer for the
/// whole job, the sheet's orientation and the calibration of the settings row
/// it prints with.
struct JobSpec {
    QString title;
    int printerIndex = 0;
    int copies = 1;
    bool sideways = false;
    int spalte = 0; ///< horizontal calibration in 0.1 mm, positive moves left
    int zeile = 0;  ///< vertical calibration in 0.1 mm, positive moves down
    /// On the PDF target: exactly this file (chosen by the user in the print
    /// dialog); empty: a file of its own in the PDF folder.
    QString outputFile;
};

/// One running print job: a canvas in sheet positions for its sheets.
class PrintJob {
public:
    virtual ~PrintJob() = default;
    virtual Canvas &canvas() = 0;
    virtual const PageFrame &frame() const = 0;
    /// Ends the job and sends it to the printer; false when that failed.
    virtual bool end() = 0;
    /// Drops the job without printing it.
    virtual void abort() = 0;
};

/// Where print jobs go: the printers, or a recorder in tests.
class JobSink {
public:
    virtual ~JobSink() = default;
    /// Starts a job; nullptr when the printer cannot take it.
    virtual std::unique_ptr<PrintJob> begin(const JobSpec &spec) = 0;
};

/// Prints for real: each job gets a fresh QPrinter set up for its printer (so
/// every job starts from the printer's default settings) and one painter in
/// 0.1 mm from the printable area's corner. The PDF target prints on an A4
/// sheet with 5 mm margins, so its printable area is centred and whole.
class PrinterJobSink : public JobSink {
public:
    std::unique_ptr<PrintJob> begin(const JobSpec &spec) override;
    /// The files the PDF target wrote, oldest first.
    const QStringList &pdfFiles() const { return m_pdfFiles; }

private:
    QStringList m_pdfFiles;
};

/// A job a RecordingJobSink kept.
struct RecordedJob {
    JobSpec spec;
    QString printerName;
    PageFrame frame;
    RecordingCanvas canvas;
    bool ended = false;
    bool aborted = false;
    int sheets() const { return canvas.sheetCount(); }
};

/// Keeps every job with everything drawn, for tests.
class RecordingJobSink : public JobSink {
public:
    /// The printable area the jobs' page frames centre on (default 200 x 287 mm).
    void setPrintableArea(int widthMm, int heightMm) { m_area = QSize(widthMm, heightMm); }
    std::unique_ptr<PrintJob> begin(const JobSpec &spec) override;

    const std::deque<RecordedJob> &jobs() const { return m_jobs; }
    int count() const { return int(m_jobs.size()); }
    const RecordedJob &job(int i) const { return m_jobs.at(std::size_t(i)); }
    QStringList titles() const;
    void clear() { m_jobs.clear(); }

private:
    QSize m_area{200, 287};
    std::deque<RecordedJob> m_jobs;
};

} // namespace dvl::print
