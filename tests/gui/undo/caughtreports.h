#pragma once

#include "core/undo/exceptionreporter.h"

#include <QList>

// Takes the place of the application's reporter while it lives and keeps
// what reaches it; the default reporter is back afterwards.
class CaughtReports
{
public:
    CaughtReports()
    {
        ExceptionReporter::setHandler(
            [this](const ExceptionReporter::Report &report) { reports.append(report); });
    }
    ~CaughtReports() { ExceptionReporter::setHandler({}); }
    CaughtReports(const CaughtReports &) = delete;
    CaughtReports &operator=(const CaughtReports &) = delete;

    QList<ExceptionReporter::Report> reports;
};
