#pragma once
#include "OutputDevice.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Window;

enum class PrinterOrientation
{
    Portrait,
    Landscape,
};

// A printer: a real one of the system, or the PDF printer that writes each job to a file. On a machine
// without printers (and always in tests) the PDF printer is the default. Drawing goes to the page
// between StartPage and EndPage; the inverting raster operation draws nothing on paper.
class Printer : public OutputDevice
{
public:
    static constexpr const char* PdfPrinterName = "Print to File (PDF)";

    // The system's default printer.
    Printer();
    // A printer by name; an unknown name gives the PDF printer.
    explicit Printer(const std::string& name);
    ~Printer() override;

    static std::vector<std::string> GetPrinterNames();
    static std::string GetDefaultPrinterName();

    const std::string& GetName() const { return mName; }
    bool IsPdfPrinter() const;
    // Where the PDF printer writes, as the set-up shows it; without one, StartJob asks with a save
    // dialog. A job never changes it.
    void SetPrintFile(const std::string& path);
    const std::string& GetPrintFile() const;

    void SetOrientation(PrinterOrientation o);
    PrinterOrientation GetOrientation() const;
    void SetCopyCount(int copies);
    int GetCopyCount() const;

    // False when the job cannot be started (no file chosen, the file or printer cannot be opened).
    // The job's name is program text; it titles the PDF.
    bool StartJob(const std::string& jobName);
    // True when the last StartJob did not start because the user cancelled the choice of its file:
    // nothing failed, and nothing is to be told.
    bool IsJobCancelled() const { return mJobCancelled; }
    // Why the last job did not start or failed at its end, with the system's reason ("Could not
    // write /home/ann/plan.pdf: No space left on device"); empty when nothing is known of it.
    const std::string& GetJobError() const { return mJobError; }
    // False when the job failed.
    bool EndJob();
    void AbortJob();
    bool IsJobActive() const { return mJobActive; }
    // False outside a job.
    bool StartPage();
    bool EndPage();
    int GetCurPage() const { return mPage; }

    void SetStartPrintHdl(std::function<void(Printer&)> h) { mStartHdl = std::move(h); }
    void SetEndPrintHdl(std::function<void(Printer&)> h) { mEndHdl = std::move(h); }
    void SetPrintPageHdl(std::function<void(Printer&)> h) { mPageHdl = std::move(h); }

    // The system's print dialog as the printer's set-up: the printer, its paper and its output file;
    // true when it ended with OK (the printer may have changed).
    bool Setup(Window* parent);

    // The printable area of a page, and the whole sheet, in device pixels.
    Size GetOutputSizePixel() const override;
    Size GetPaperSizePixel() const;
    Point GetPageOffsetPixel() const;

    struct PrinterImpl;

private:
    void Open(const std::string& name);
    // What the set-up's OK left in the system's printer becomes this printer's.
    void TakeSetup();

    std::string mName;
    std::unique_ptr<PrinterImpl> mPrinter;
    bool mJobActive = false;
    bool mJobCancelled = false;
    std::string mJobError;
    bool mPageOpen = false;
    int mPage = 0;
    std::function<void(Printer&)> mStartHdl;
    std::function<void(Printer&)> mEndHdl;
    std::function<void(Printer&)> mPageHdl;
};

// After a job did not start, "Error starting print job." in a box over the owner, unless the user
// cancelled it; a missing printer is told too.
void TellJobNotStarted(Window* owner, const Printer* printer);
// After a job failed at its end (its file could not be written whole), "Print Error." in a box over
// the owner.
void TellJobFailed(Window* owner, const Printer* printer);
// After memory ran out during a print or an export, which was given up: "Print Error." and the system's
// reason in a box over the owner. The design stays as it was.
void TellJobOutOfMemory(Window* owner);
