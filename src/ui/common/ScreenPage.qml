import QtQuick
import Tessaloran.Ui
import QtQuick.Controls

// What every page tells the shell, declared once: `ready` once its first records are
// read (well or not: then `loadError` says why; a page that reads none is ready at
// once) and a list's length counted, and the pages it sends the user to. The page's controller is closed as the
// page starts to leave, so nothing of it shows on the next page.
Item {
    property LoadingController controller: null
    readonly property bool ready: controller === null || (controller.hasLoaded && !controller.isLoading
                                                             && controller.counting !== true)
    readonly property string loadError: controller ? controller.loadError : ""

    // The error panel sends the user to the backup page.
    signal backupRequested()

    StackView.onDeactivating: {
        if (controller)
            controller.close()
    }
}
