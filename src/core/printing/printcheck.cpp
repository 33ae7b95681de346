/*
 * Decides whether a class, and the sheet its inputs lay out, has any page to print, and words the
 * refusal when it does not. refusalFor looks only at the class: its pupils and the weekdays it is
 * seen. hasPages and emptySheet look at the layout. When signInDate is valid they ask SignInSheet,
 * otherwise they ask the register geometry from Printing::calcSizes. emptySheet checks the
 * geometry's causes in a fixed order, so each empty sheet gets exactly one reason.
 */
#include "core/printing/printcheck.h"

#include "core/model/aclass.h"
#include "core/printing/sheetgeometry.h"
#include "core/printing/signinsheet.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Days are checked from 0 to 4, so only these five indexes count as being seen.
constexpr int weekdays = 5;

bool seenOnSomeDay(const aClass &theClass)
{
    for (int day = 0; day < weekdays; ++day) {
        if (theClass.daysClassIsSeen(day))
            return true;
    }
    return false;
}

PrintCheck::Refusal sheetRefusal(PrintCheck::Problem problem, const QString &reason)
{
    // A sheet refusal carries only the message; title and explanation stay empty.
    return { problem, QString(), reason, QString() };
}

} // namespace

std::optional<PrintCheck::Refusal> PrintCheck::refusalFor(const aClass &theClass)
{
    // Names are checked before days, so a class with no names and no days is reported as having no
    // names.
    if (theClass.pupilCount() == 0) {
        return Refusal { Problem::NoNames, QCoreApplication::translate("PrintCheck", "No Names"),
            QCoreApplication::translate("PrintCheck", "There are no names in the list"),
            QCoreApplication::translate("PrintCheck",
                "There must be at least one name in the list box before "
                "you can print a register sheet") };
    }
    if (seenOnSomeDay(theClass))
        return std::nullopt;
    return Refusal { Problem::NoDays, QCoreApplication::translate("PrintCheck", "No days chosen"),
        QCoreApplication::translate("PrintCheck", "You have not set a day when you see this class"),
        QCoreApplication::translate("PrintCheck",
            "You must have chosen at least one day when you see the "
            "class before you can print a register sheet") };
}

bool PrintCheck::hasPages(const SheetInputs &inputs)
{
    if (inputs.signInDate.isValid())
        return SignInSheet::pageCount(inputs) > 0;
    const SheetGeometry geometry = Printing::calcSizes(inputs);
    // A register needs both a page per list and a page within the range asked for.
    return geometry.numberOfPagesPerList > 0 && geometry.numbPagesToPrint > 0;
}

std::optional<PrintCheck::Refusal> PrintCheck::emptySheet(const SheetInputs &inputs)
{
    if (hasPages(inputs))
        return std::nullopt;
    // A sign-in sheet has a row for each pupil and no dates: only the paper
    // can leave it without a page.
    if (inputs.signInDate.isValid())
        return sheetRefusal(Problem::PaperTooSmall,
            QCoreApplication::translate(
                "PrintCheck", "The paper is too small for a sign-in sheet."));
    const SheetGeometry geometry = Printing::calcSizes(inputs);
    // Either value at zero means not even one page or one column fits on the paper.
    if (geometry.numberOfPagesPerList <= 0 || geometry.actualColumns <= 0)
        return sheetRefusal(Problem::PaperTooSmall,
            QCoreApplication::translate(
                "PrintCheck", "The paper is too small for a register sheet."));
    // Reached only when the paper fits the sheet, so a sheet without pages here means the
    // session's span is empty.
    if (geometry.pagesPerSheet <= 0)
        return sheetRefusal(Problem::SessionEndsBeforeItStarts,
            QCoreApplication::translate("PrintCheck", "The session ends before it starts."));
    // Everything else passed, so hasPages failed only because numbPagesToPrint is at most zero.
    // The range misses the sheet: with pagesPerSheet 3 the message reads "has 3 page(s)".
    return sheetRefusal(Problem::NoPageInRange,
        QCoreApplication::translate("PrintCheck",
            "The register sheet has %1 page(s); the pages asked for hold none of them.")
            .arg(geometry.pagesPerSheet));
}

// Only the last path component is shown, so "classes/Year 7.qly" appears as "Year 7.qly".
QString PrintCheck::named(const QString &document, const QString &reason)
{
    //: A document's file name in quotation marks, then why it was left out.
    return QCoreApplication::translate("PrintCheck", "“%1”: %2")
        .arg(QFileInfo(document).fileName(), reason);
}
