import QtQuick
import Tessaloran
import QtQuick.Layouts

// Stands in for a page that this build does not contain yet: its title and a
// plain note that the page is not available.
Item {
    id: page

    required property string titleArabic
    required property string titleEnglish
    readonly property bool ready: true

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 28
        spacing: 0

        PageTitle {
            text: I18n.pick(page.titleArabic, page.titleEnglish)
        }

        EmptyStatePanel {
            Layout.fillWidth: true
            Layout.fillHeight: true
            icon: "construction"
            title: I18n.pick("الصفحة غير متوفرة", "Page not available")
            message: I18n.pick("هذه الصفحة غير متوفرة في هذا الإصدار من البرنامج.",
                               "This page is not available in this build of the program.")
        }
    }
}
