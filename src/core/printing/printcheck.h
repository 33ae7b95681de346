#pragma once

#include <QString>

#include <optional>

class aClass;
struct SheetInputs;

// Whether a class has pages to print, and if not, why. Print, Print
// Preview, Export as PDF, the sign-in sheet, Print Several Classes and
// quillory --print-pdf all ask here, so each refusal has one wording
// wherever it is met. The reasons are plain data: a window shows them in a
// message, the command line writes them out.
class PrintCheck {
public:
    enum class Problem {
        // The class itself, on any paper.
        NoNames,
        NoDays,
        // The class's sheet on the paper of the job.
        PaperTooSmall,
        SessionEndsBeforeItStarts,
        NoPageInRange,
    };

    struct Refusal {
        Problem problem;
        // A refusal of the class comes with a title and a sentence on what
        // to do about it; a sheet without pages is one sentence, message,
        // which each command frames in its own words.
        QString title;
        QString message;
        QString explanation;
    };

    // A class Print cannot print on any paper: an empty pupil list first,
    // then a class seen on no weekday.
    static std::optional<Refusal> refusalFor(const aClass &theClass);

    // Why the sheet these inputs lay out (a register, or a sign-in sheet
    // when they name its day) has no page to draw; nothing when it has one.
    static std::optional<Refusal> emptySheet(const SheetInputs &inputs);
    static bool hasPages(const SheetInputs &inputs);

    // A reason about one of several documents: its file name first.
    static QString named(const QString &document, const QString &reason);
};
