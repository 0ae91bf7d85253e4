import QtQuick
import Tessaloran.Ui
import QtQuick.Controls

// The body of every list page: the spinner until the first list is read and while a
// new search or filter is read, the error panel while the records cannot be read
// (never an empty panel then), the empty panel, or the list. A list read again after
// a change stays on screen meanwhile. A page gives its controller, its rows and the
// words of its empty panel.
Item {
    id: frame

    required property ListController controller
    required property Component delegate
    property string listObjectName
    // Rows inside one card (a register), or cards `spacing` apart.
    property bool framed: false
    property real spacing: 0
    property string emptyIcon
    property string emptyTitle
    property string emptyMessage
    property Component emptyAction: null
    readonly property ListView list: list

    // The error panel sends the user to the backup page.
    signal backupRequested()

    readonly property bool listRead: controller.hasLoaded && controller.loadError === ""
    readonly property bool listShown: listRead && controller.count > 0 && !controller.readingAnotherList

    Spinner {
        objectName: "loadingIndicator"
        anchors.centerIn: parent
        visible: controller.isLoading && !frame.listShown
    }

    LoadErrorPanel {
        objectName: "loadErrorPanel"
        anchors.fill: parent
        visible: !controller.isLoading && controller.loadError !== ""
        error: controller.loadError
        onBackupRequested: frame.backupRequested()
    }

    EmptyStatePanel {
        objectName: "emptyPanel"
        anchors.fill: parent
        visible: frame.listRead && !controller.isLoading && controller.count === 0
        icon: frame.emptyIcon
        title: frame.emptyTitle
        message: frame.emptyMessage
        action: frame.emptyAction
    }

    Rectangle {
        anchors.fill: parent
        visible: frame.listShown
        radius: frame.framed ? 16 : 0
        color: frame.framed ? Theme.cardSurface : "transparent"
        border.width: frame.framed ? 1 : 0
        border.color: Theme.cardBorder

        ListView {
            id: list

            objectName: frame.listObjectName
            anchors.fill: parent
            anchors.margins: frame.framed ? 1 : 0
            clip: true
            spacing: frame.spacing
            boundsBehavior: Flickable.StopAtBounds
            // A jump down a long list shows rows already built for others rather than
            // building a screenful at once.
            reuseItems: true
            model: controller.model
            delegate: frame.delegate

            ScrollBar.vertical: ScrollBar {}

            ListStartOnNewList { view: list }
        }
    }
}
