#pragma once

#include <QString>

class QWidget;

// The job report from the window: the user picks one or more job logs (starting in the data folder
// that keeps them), narrows them to the radios since a day and to one customer, and saves the
// report as PDF or HTML or prints it. Every refusal is said in a message over parent; a report
// that would hold no job is never written.
namespace JobReportCommand {

// companyName is the report's title, as on the channel sheet.
void run(QWidget *parent, const QString &logFolder, const QString &companyName);

} // namespace JobReportCommand
