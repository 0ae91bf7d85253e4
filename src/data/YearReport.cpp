/*
 * Writes the year and its months as one indented JSON object, each month adding its own part to
 * the shared writer.
 */
#include "data/YearReport.h"

#include "data/JsonTextWriter.h"

QByteArray YearReport::toJson() const {
    JsonTextWriter writer(JsonTextWriter::Layout::Indented);
    writer.beginObject();
    writer.keyUtf8("year");
    writer.value(qint64(year));
    writer.keyUtf8("months");
    writer.beginArray();
    for (const MonthlyReport& month : months)
        month.writeJson(writer);
    writer.endArray();
    writer.endObject();
    return writer.take();
}
