/*
 * Runs a print job either on a real printer or as a recording for tests. A sink's begin() turns a
 * JobSpec into a job whose canvas takes sheet positions, and the caller finishes it with end() or
 * abort(). For a printer, the page layout must be settled before the painter begins, and the
 * canvas comes last because it needs the painter and the frame. The recorder computes its frame
 * the same way but keeps the drawing in the sink.
 */
#include "print/printjob.h"

#include "print/printercanvas.h"
#include "print/printers.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

namespace dvl::print {
namespace {

class PrinterJob : public PrintJob {
public:
    bool start(const JobSpec &spec, QString *pdfFile) {
        if (!Printers::setUp(m_printer, spec.printerIndex, spec.title, pdfFile, spec.outputFile)) return false;
        if (Printers::isPdfTarget(spec.printerIndex))
            m_printer.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
        m_printer.setPageOrientation(spec.sideways ? QPageLayout::Landscape : QPageLayout::Portrait);
        m_printer.setCopyCount(qMax(1, spec.copies));
        // The printable area as the printer reports it, relative to the sheet.
        m_printer.setFullPage(false);
        const QRectF area = m_printer.pageLayout().paintRect(QPageLayout::Millimeter);
        // Painting relative to the sheet's corner and moving to the area's
        // corner ourselves keeps the unit exact (0.1 mm = dpi / 254 pixels).
        m_printer.setFullPage(true);
        if (!m_painter.begin(&m_printer)) return false;
        const double scale = m_printer.resolution() / 254.0;
        m_painter.scale(scale, scale);
        // The move comes after the scaling, so it is in 0.1 mm. On an upright PDF sheet without
        // calibration the margin gives 50 and the frame offsets are 50 and -50, so position (0, 0)
        // lands on the sheet's corner.
        m_painter.translate(area.left() * 10.0, area.top() * 10.0);
        m_frame = PageFrame::centred(wholeMillimetres(area.width()), wholeMillimetres(area.height()),
                                     spec.spalte, spec.zeile, spec.sideways);
        m_canvas = std::make_unique<PrinterCanvas>(m_painter, &m_printer, m_frame);
        return true;
    }

    Canvas &canvas() override { return *m_canvas; }
    const PageFrame &frame() const override { return m_frame; }
    bool end() override { return m_painter.isActive() ? m_painter.end() : false; }
    void abort() override {
        // Aborted before the painter ends, since ending the painter completes the print run.
        m_printer.abort();
        if (m_painter.isActive()) m_painter.end();
    }

private:
    // Declared before the painter and the canvas so that it is destroyed after them; both use it.
    QPrinter m_printer{QPrinter::HighResolution};
    QPainter m_painter;
    PageFrame m_frame;
    std::unique_ptr<PrinterCanvas> m_canvas;
};

class RecorderJob : public PrintJob {
public:
    explicit RecorderJob(RecordedJob &record) : m_record(record) {}
    Canvas &canvas() override { return m_record.canvas; }
    const PageFrame &frame() const override { return m_record.frame; }
    bool end() override {
        m_record.ended = true;
        return true;
    }
    void abort() override { m_record.aborted = true; }

private:
    RecordedJob &m_record;
};

} // namespace

std::unique_ptr<PrintJob> PrinterJobSink::begin(const JobSpec &spec) {
    auto job = std::make_unique<PrinterJob>();
    QString pdfFile;
    if (!job->start(spec, &pdfFile)) return nullptr;
    if (!pdfFile.isEmpty()) m_pdfFiles.append(pdfFile);
    return job;
}

std::unique_ptr<PrintJob> RecordingJobSink::begin(const JobSpec &spec) {
    // A deque does not move its elements when it grows at the end, so earlier jobs keep a valid
    // reference to their record until clear().
    RecordedJob &record = m_jobs.emplace_back();
    record.spec = spec;
    record.printerName = Printers::nameAt(spec.printerIndex);
    // A sideways job swaps the area: 200 x 287 becomes 287 x 200.
    const int width = spec.sideways ? m_area.height() : m_area.width();
    const int height = spec.sideways ? m_area.width() : m_area.height();
    record.frame = PageFrame::centred(width, height, spec.spalte, spec.zeile, spec.sideways);
    return std::make_unique<RecorderJob>(record);
}

QStringList RecordingJobSink::titles() const {
    QStringList list;
    for (const RecordedJob &job : m_jobs)
        list << job.spec.title;
    return list;
}

} // namespace dvl::print
