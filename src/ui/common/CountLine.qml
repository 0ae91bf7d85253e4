import QtQuick
import Tessaloran.Ui

// The line under a list page's title: how many records its list holds, then `words`.
// While another list is counted it keeps what it said, rather than the rows read so
// far; a count of unread records would say the clinic is empty, so it hides then.
PlainLabel {
    required property ListController controller
    property string words

    visible: controller.loadError === ""
    color: Theme.secondaryText
    font.pixelSize: 14 * Theme.textScale

    Binding on text {
        when: !controller.counting
        value: controller.count + " " + words
        restoreMode: Binding.RestoreNone
    }
}
