#pragma once

class DatabaseService;

// The records of the report cases. March 2025: one new patient (created late on
// the 31st), one prescription and five appointments, two completed, one cancelled,
// one scheduled and one no-show. April: three appointments, two completed. May:
// nothing. Waits until they are written.
void addReportSample(DatabaseService& database);
