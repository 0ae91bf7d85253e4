#include "ui/common/FilePicker.h"

#include "core/AppError.h"
#include "data/DatabaseService.h"
#include "data/DocumentsFolder.h"
#include "i18n/Language.h"
#include "ui/common/FilePickerScript.h"
#include "ui/common/LeftToRightTextStyle.h"
#include "ui/Theme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QImageReader>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QTreeView>
#include <QWindow>

namespace {

QString imagePatterns() {
    const QList<QByteArray> readable = QImageReader::supportedImageFormats();
    QStringList patterns;
    for (const char* format : {"png", "jpg", "jpeg", "gif", "bmp", "webp"}) {
        if (readable.contains(format))
            patterns << QStringLiteral("*.") + QLatin1String(format);
    }
    return patterns.join(u' ');
}

// The colours of the window's theme, so a dark window does not open a white dialog.
QPalette paletteOf(const Theme& theme) {
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, theme.surface());
    palette.setColor(QPalette::WindowText, theme.mainText());
    palette.setColor(QPalette::Base, theme.pageBackground());
    palette.setColor(QPalette::AlternateBase, theme.innerTile());
    palette.setColor(QPalette::Text, theme.mainText());
    palette.setColor(QPalette::PlaceholderText, theme.secondaryText());
    palette.setColor(QPalette::Button, theme.innerTile());
    palette.setColor(QPalette::ButtonText, theme.mainText());
    palette.setColor(QPalette::Highlight, theme.primary());
    palette.setColor(QPalette::HighlightedText, theme.onPrimary());
    palette.setColor(QPalette::ToolTipBase, theme.tooltipBackground());
    palette.setColor(QPalette::ToolTipText, Qt::white);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, theme.secondaryText());
    return palette;
}

const Theme* themeOf(QObject* object) {
    QQmlEngine* engine = qmlEngine(object);
    const int type = qmlTypeId("Tessaloran", 1, 0, "Theme");
    return engine && type >= 0 ? engine->singletonInstance<Theme*>(type) : nullptr;
}

// Qt's own file dialog (where the platform has none), by the names of its parts.
// Whole columns, since an elided Arabic size or date reads wrongly; the folder
// path left to right in the Arabic dialog; and buttons without icons, whose
// right-to-left label would otherwise be cut at the button's edge.
void fitWidgetDialog(QFileDialog& dialog) {
    if (auto* files = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = files->header();
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    if (auto* lookIn = dialog.findChild<QComboBox*>(QStringLiteral("lookInCombo"))) {
        lookIn->setLayoutDirection(Qt::LeftToRight);
        auto* style = new LeftToRightTextStyle(QStyleFactory::create(QApplication::style()->name()));
        style->setParent(lookIn);
        lookIn->setStyle(style);
    }
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))) {
        for (QAbstractButton* button : buttons->buttons())
            button->setIcon({});
    }
}

} // namespace

FilePicker::FilePicker(QObject* parent) : QObject(parent) {}

// A page that goes away takes its open dialog with it.
FilePicker::~FilePicker() { delete m_dialog; }

QString FilePicker::startFolder(Kind kind) {
    if (kind == Kind::Json) {
        try {
            return DatabaseService::instance().backup().makeBackupsFolder();
        } catch (const AppError&) {
            // The dialog still opens; the restore reads whichever file is chosen.
            return QDir::homePath();
        }
    }
    if (kind == Kind::Folder)
        return QDir::homePath();
    const QString folder = kind == Kind::Csv ? DocumentsFolder::system().path()
                                             : QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QDir::homePath();
}

QString FilePicker::nameFilter(Kind kind) {
    const QString name =
        kind == Kind::Json  ? Language::pickText(QStringLiteral("ملفات النسخ الاحتياطي"), QStringLiteral("Backup files"))
        : kind == Kind::Csv ? Language::pickText(QStringLiteral("جداول CSV"), QStringLiteral("CSV spreadsheets"))
                            : Language::pickText(QStringLiteral("الصور"), QStringLiteral("Images"));
    const QString patterns = kind == Kind::Json  ? QStringLiteral("*.json")
                             : kind == Kind::Csv ? QStringLiteral("*.csv")
                                                 : imagePatterns();
    // The patterns are isolated left to right, so an Arabic line keeps "(*.png *.jpg)"
    // in its own order. The isolate runs to the end of the line: the dialog reads the
    // patterns up to a closing parenthesis that must come last.
    return name + u' ' + QChar(0x2066) + u'(' + patterns + u')';
}

void FilePicker::open() {
    const QString folder = startFolder(m_kind);
    FilePickerScript& script = FilePickerScript::instance();
    if (script.active()) {
        script.noteOpened(folder);
        // The script answers after open() returns, as the dialog would.
        QMetaObject::invokeMethod(this, [this, path = script.chosenPath()] { answer(path); }, Qt::QueuedConnection);
        return;
    }
    const QString title =
        m_kind == Kind::Json  ? Language::pickText(QStringLiteral("اختر ملف النسخة الاحتياطية"), QStringLiteral("Choose a backup file"))
        : m_kind == Kind::Csv    ? Language::pickText(QStringLiteral("تصدير التقرير"), QStringLiteral("Export the report"))
        : m_kind == Kind::Folder ? Language::pickText(QStringLiteral("اختر مجلداً"), QStringLiteral("Choose a folder"))
                                 : Language::pickText(QStringLiteral("اختر صورة"), QStringLiteral("Choose an image"));
    m_dialog = new QFileDialog(nullptr, title, folder, nameFilter(m_kind));
    m_dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (m_kind == Kind::Csv) {
        m_dialog->setFileMode(QFileDialog::AnyFile);
        m_dialog->setAcceptMode(QFileDialog::AcceptSave);
        m_dialog->setDefaultSuffix(QStringLiteral("csv"));
        m_dialog->selectFile(m_suggestedName);
    } else if (m_kind == Kind::Folder) {
        m_dialog->setFileMode(QFileDialog::Directory);
        m_dialog->setOption(QFileDialog::ShowDirsOnly);
    } else {
        m_dialog->setFileMode(QFileDialog::ExistingFile);
        m_dialog->setAcceptMode(QFileDialog::AcceptOpen);
    }
    m_dialog->setWindowModality(Qt::ApplicationModal);
    fitWidgetDialog(*m_dialog);
    if (const Theme* theme = themeOf(this))
        m_dialog->setPalette(paletteOf(*theme));
    // Kept above the program's window, and large enough for whole file names and dates.
    QWindow* window = QGuiApplication::focusWindow();
    m_dialog->winId();
    if (QWindow* handle = m_dialog->windowHandle())
        handle->setTransientParent(window);
    if (window)
        m_dialog->resize(QSize(900, 560).boundedTo(window->size() * 0.9));
    connect(m_dialog, &QFileDialog::fileSelected, this,
            [this](const QString& file) { answer(QDir::toNativeSeparators(file)); });
    connect(m_dialog, &QFileDialog::rejected, this, [this] { answer({}); });
    m_dialog->open();
}

void FilePicker::answer(const QString& path) {
    if (path.isEmpty())
        emit cancelled();
    else
        emit picked(path);
}
