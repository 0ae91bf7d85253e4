// Cost of building the printed prescription and the day's schedule (layout, shaping
// and the PDF with its embedded font subsets) against the floor of drawing the same
// texts and images with QPdfWriter and QPainter::drawText, without any layout. Also
// prints the size of the prescription's PDF without images.
#include "data/Patient.h"
#include "data/Prescription.h"
#include "features/appointments/schedule/SchedulePdfService.h"
#include "features/document/DocumentFonts.h"
#include "features/document/PagedDocument.h"
#include "features/prescriptions/document/PrescriptionLabels.h"
#include "features/prescriptions/document/PrescriptionPdfService.h"
#include "settings/AppServices.h"
#include "settings/MemoryPreferenceStore.h"

#include "RatioReporter.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

struct Sample {
    Patient patient;
    Prescription prescription;
};

LocalTimestamp at(const char* text) { return *LocalTimestamp::parse(QString::fromLatin1(text)); }

// `longWord`: the notes are one word of that many letters, as a paste can make them.
Sample sample(int medications, int longWord = 0) {
    const char* const names[] = {"أموكسيسيلين 500 مجم", "Paracetamol 500mg", "Omeprazole 20mg", "ميتفورمين 1000 مجم"};
    QList<Medication> list;
    for (int i = 0; i < medications; ++i)
        list.append(Medication({.name = QString::fromUtf8(names[i % 4]), .form = QStringLiteral("أقراص"),
                                .dosage = QStringLiteral("1 tablet"), .frequency = QStringLiteral("مرتين يومياً"),
                                .duration = QStringLiteral("7 أيام")}));
    return {Patient({.id = "p1", .name = "أحمد محمود علي", .phone = "01001234567", .dateOfBirth = "1985-04-12",
                     .gender = "ذكر", .bloodType = "A+", .createdAt = at("2024-01-01T09:00:00.000"),
                     .updatedAt = at("2024-01-01T09:00:00.000")}),
            Prescription({.id = "rx1", .patientId = "p1", .patientName = "أحمد محمود علي",
                          .diagnosis = "ارتفاع ضغط الدم مع صداع متكرر", .medications = list,
                          .notes = longWord > 0 ? QString(longWord, u'x') : QStringLiteral("قياس الضغط يومياً ومراجعة العيادة بعد أسبوعين"),
                          .createdAt = at("2025-03-05T15:07:00.000")})};
}

QTemporaryDir& imageFolder() {
    static QTemporaryDir folder;
    return folder;
}

// A logo and a signature as a clinic scans them: larger than the boxes they fill.
void writeImages() {
    QImage logo(1024, 1024, QImage::Format_ARGB32);
    logo.fill(Qt::transparent);
    QPainter painter(&logo);
    painter.setBrush(QColor(0x1A, 0x73, 0xE8));
    painter.drawEllipse(QRect(64, 64, 896, 896));
    painter.end();
    logo.save(imageFolder().filePath(QStringLiteral("logo.png")));
    QImage signature(900, 300, QImage::Format_ARGB32);
    signature.fill(Qt::transparent);
    painter.begin(&signature);
    painter.setPen(QPen(Qt::darkBlue, 8));
    painter.drawLine(40, 250, 860, 60);
    painter.end();
    signature.save(imageFolder().filePath(QStringLiteral("signature.png")));
}

// Arabic unless `locale` says otherwise.
void useSettings(bool images, const QString& locale = {}) {
    QMap<QString, QString> values{{"clinic_name", "عيادة النور التخصصية"}, {"clinic_address", "15 شارع التحرير، القاهرة"},
                                  {"clinic_phone", "0223456789"}, {"doctor_name", "د. سامي رزق"},
                                  {"doctor_specialty", "باطنة وقلب"}};
    if (!locale.isEmpty())
        values.insert("locale", locale);
    if (images) {
        values.insert("clinic_logo", imageFolder().filePath(QStringLiteral("logo.png")));
        values.insert("doctor_signature", imageFolder().filePath(QStringLiteral("signature.png")));
    }
    AppServices::instance().open(std::make_unique<MemoryPreferenceStore>(values));
}

QByteArray ours(const Sample& sample) {
    return PrescriptionPdfService::buildDocument(sample.patient, sample.prescription).toPdf();
}

// "Powered by" with the build's developer and phone, as the documents end.
const QString kCredit = QStringLiteral("Powered by Tessaloran Studio - +1 555 555 0100");

// `texts` drawn one under the other, page after page, in the documents' faces; what
// `first` draws (images) first. No measuring, wrapping or table.
QByteArray drawnWithoutLayout(const QStringList& texts, const std::function<void(QPainter&)>& first) {
    const DocumentFonts fonts = DocumentFonts::resolve();
    return PagedDocument::writePdf([&](QPdfWriter& writer) {
        QPainter painter(&writer);
        painter.scale(1200 / 72.0, 1200 / 72.0);
        if (first)
            first(painter);
        qreal y = 60;
        for (qsizetype i = 0; i < texts.size(); ++i) {
            if (y > 800) {
                writer.newPage();
                y = 60;
            }
            painter.setFont(i % 2 ? fonts.regular(10) : fonts.bold(10));
            painter.drawText(QPointF(60, y), texts.at(i));
            y += 14;
        }
    });
}

// Every text of the document, drawn line under line, page after page, in the same
// faces and sizes; the images drawn in their boxes. No measuring, wrapping or table.
QByteArray floorPdf(const Sample& sample, bool images) {
    const AppServices& settings = AppServices::instance();
    const PrescriptionLabels labels = PrescriptionLabels::current();
    QStringList texts{settings.doctorName(), settings.doctorSpecialty(), labels.headerPhone + ": " + settings.clinicPhone(),
                      settings.clinicName(), settings.clinicAddress(),
                      labels.patientName + ": " + sample.patient.name(), labels.patientPhone + ": " + *sample.patient.phone(),
                      labels.patientAge + ": " + *sample.patient.ageLabel(), labels.patientGender + ": " + *sample.patient.gender(),
                      labels.patientBloodType + ": " + *sample.patient.bloodType(), labels.diagnosis,
                      *sample.prescription.diagnosis(), labels.medications};
    texts += labels.tableColumns;
    int number = 0;
    for (const Medication& medication : sample.prescription.medications())
        texts << QString::number(++number) << medication.name() << *medication.form() << *medication.dosage()
              << *medication.frequency() << *medication.duration();
    texts << labels.notes << *sample.prescription.notes() << settings.doctorName() << settings.doctorSpecialty()
          << labels.signatureLine << labels.date + ": 2025-03-05" << kCredit;
    return drawnWithoutLayout(texts, [images](QPainter& painter) {
        if (images) {
            painter.drawImage(QRectF(257, 40, 80, 80), QImage(AppServices::instance().clinicLogo()));
            painter.drawImage(QRectF(475, 740, 80, 27), QImage(AppServices::instance().doctorSignature()));
        }
    });
}

// A busy day of 60 appointments as a clinic books them: Arabic and English names,
// most with a phone, a type and a status, some notes, a few of several lines.
ScheduleDocument::Input scheduleSample() {
    const char* const names[] = {"أحمد محمود علي", "Sarah Johnson", "فاطمة الزهراء حسن", "Omar Khalid", "Layla Haddad"};
    const char* const types[] = {"كشف", "متابعة", "Consultation", "Follow-up", ""};
    const char* const statuses[] = {"scheduled", "completed", "scheduled", "no_show", "cancelled"};
    QList<Appointment> appointments;
    QHash<QString, QString> phones;
    for (int i = 0; i < 60; ++i) {
        const QString patient = QStringLiteral("p%1").arg(i);
        if (i % 6 != 5)
            phones.insert(patient, QStringLiteral("0100%1").arg(1234500 + i));
        QString notes;
        if (i % 7 == 3)
            notes = QStringLiteral("يحضر نتائج التحاليل وصورة الأشعة الأخيرة، ويسأل عن جرعة الدواء الجديدة قبل الموعد بيوم");
        else if (i % 4 == 1)
            notes = QStringLiteral("First visit");
        appointments.append(Appointment({.id = QStringLiteral("a%1").arg(i), .patientId = patient,
                                         .patientName = QString::fromUtf8(names[i % 5]),
                                         .date = "2025-03-10", .time = QTime(8, 0).addSecs(i * 600).toString("HH:mm"),
                                         .durationMinutes = i % 3 ? 15 : 30,
                                         .type = *types[i % 5] ? std::optional<QString>(QString::fromUtf8(types[i % 5]))
                                                               : std::nullopt,
                                         .status = QString::fromLatin1(statuses[i % 5]), .notes = notes}));
    }
    return SchedulePdfService::input(QDate(2025, 3, 10), {appointments, {}}, phones);
}

// Every text of the schedule, line under line, as the prescription's floor draws its own.
QByteArray scheduleFloorPdf(const ScheduleDocument::Input& input) {
    const ScheduleLabels& labels = input.labels;
    QStringList texts{input.clinicName, input.clinicAddress, labels.headerPhone + ": " + input.clinicPhone, labels.title,
                      labels.day(input.day), labels.count(input.appointments.size())};
    texts += labels.tableColumns;
    for (const Appointment& appointment : input.appointments)
        texts << appointment.timeLabel() << *appointment.patientName() << input.phones.value(appointment.patientId())
              << appointment.type().value_or(QString()) << labels.duration(appointment.durationMinutes())
              << labels.status(appointment.status()) << *appointment.notes();
    texts << kCredit;
    return drawnWithoutLayout(texts, {});
}

struct Case {
    const char* name;
    int medications;
    bool images;
    int longWord = 0;
    double target = 2.0;
};
// The long word shows that the layout stays linear in the length of a text: the
// floor draws it on one line, unbroken, and a layout that cost the word's length for
// each of its lines took about 70 times the floor.
const Case kCases[] = {{"5 medications, logo and signature", 5, true},
                       {"60 medications, no images", 60, false},
                       {"1,000,000-letter word as notes", 1, false, 1000000, 3.0}};

void BM_floor(benchmark::State& state, Case c) {
    useSettings(c.images);
    const Sample s = sample(c.medications, c.longWord);
    for (auto _ : state)
        benchmark::DoNotOptimize(floorPdf(s, c.images));
}

void BM_ours(benchmark::State& state, Case c) {
    useSettings(c.images);
    const Sample s = sample(c.medications, c.longWord);
    for (auto _ : state)
        benchmark::DoNotOptimize(ours(s));
}

// The day's schedule in each language: its name, and the language's code.
const std::pair<const char*, const char*> kSchedules[] = {{"schedule of 60 appointments, Arabic", "ar"},
                                                          {"schedule of 60 appointments, English", "en"}};

void BM_scheduleFloor(benchmark::State& state, const char* locale) {
    useSettings(false, QString::fromLatin1(locale));
    const ScheduleDocument::Input input = scheduleSample();
    for (auto _ : state)
        benchmark::DoNotOptimize(scheduleFloorPdf(input));
}

// From the records read and the settings to the PDF bytes: layout, shaping, pages.
void BM_scheduleOurs(benchmark::State& state, const char* locale) {
    useSettings(false, QString::fromLatin1(locale));
    const ScheduleDocument::Input input = scheduleSample();
    for (auto _ : state)
        benchmark::DoNotOptimize(ScheduleDocument(input).toPdf());
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    writeImages();
    // Each row of the ratio table: its name and its target.
    std::vector<std::pair<std::string, double>> rows;
    for (const Case& c : kCases) {
        RatioReporter::configure(benchmark::RegisterBenchmark((std::string(c.name) + " / floor").c_str(), BM_floor, c));
        RatioReporter::configure(benchmark::RegisterBenchmark((std::string(c.name) + " / ours").c_str(), BM_ours, c));
        rows.emplace_back(c.name, c.target);
    }
    for (const auto& [name, locale] : kSchedules) {
        RatioReporter::configure(
            benchmark::RegisterBenchmark((std::string(name) + " / floor").c_str(), BM_scheduleFloor, locale));
        RatioReporter::configure(
            benchmark::RegisterBenchmark((std::string(name) + " / ours").c_str(), BM_scheduleOurs, locale));
        rows.emplace_back(name, 2.0);
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    constexpr double kMostKiB = 150;
    std::printf("\n%-38s %10s %10s %7s %10s %10s %7s %7s\n", "printed document", "floor cpu", "ours cpu", "ratio",
                "floor wall", "ours wall", "ratio", "target");
    bool met = true;
    for (const auto& [name, target] : rows) {
        const std::string floor = name + " / floor";
        const std::string mine = name + " / ours";
        if (!reporter.cpuMs.contains(floor) || !reporter.cpuMs.contains(mine))
            continue; // left out by --benchmark_filter
        const double cpuRatio = reporter.cpuMs[mine] / reporter.cpuMs[floor];
        const double wallRatio = reporter.wallMs[mine] / reporter.wallMs[floor];
        met = met && cpuRatio <= target;
        std::printf("%-38s %8.1fms %8.1fms %7.2f %8.1fms %8.1fms %7.2f %7.1f%s\n", name.c_str(), reporter.cpuMs[floor],
                    reporter.cpuMs[mine], cpuRatio, reporter.wallMs[floor], reporter.wallMs[mine], wallRatio, target,
                    cpuRatio <= target ? "" : "  NOT MET");
    }
    for (const auto& [name, locale] : kSchedules) {
        useSettings(false, QString::fromLatin1(locale));
        std::printf("%s: %d pages\n", name, ScheduleDocument(scheduleSample()).pageCount());
    }
    for (const Case& c : kCases) {
        useSettings(false);
        const Sample s = sample(c.medications, c.longWord);
        const int pages = PrescriptionPdfService::buildDocument(s.patient, s.prescription).pageCount();
        if (c.longWord > 0) {
            std::printf("%s: %d pages\n", c.name, pages);
            continue; // its size is that of its pages
        }
        const double kib = ours(s).size() / 1024.0;
        met = met && kib <= kMostKiB;
        std::printf("PDF without images, %-2d medications: %6.1f KiB, %d page(s) (at most %.0f KiB)%s\n", c.medications,
                    kib, pages, kMostKiB, kib <= kMostKiB ? "" : "  NOT MET");
    }
    return met ? 0 : 1;
}
