import QtQuick
import Tessaloran.Features
import QtQuick.Controls

// "طباعة"/"Print" for one prescription; off, with a tooltip saying why, when its
// patient was deleted, and while a print it started is under way.
// A disabled button gets no hover: this item holds the tooltip.
Item {
    id: holder

    required property prescriptionEntry prescription
    // Why Print is off; empty while it can print.
    readonly property string reason: printAction.patientMissing
        ? I18n.pick("لا يمكن الطباعة: تم حذف المريض", "Cannot print: the patient was deleted") : ""

    objectName: "printHolder"
    implicitWidth: printButton.implicitWidth
    implicitHeight: printButton.implicitHeight
    ToolTip.visible: printHover.hovered && reason !== ""
    ToolTip.text: reason
    ToolTip.delay: 300

    PrescriptionPrintAction {
        id: printAction

        prescription: holder.prescription
    }

    HoverHandler {
        id: printHover
    }

    ActionButton {
        id: printButton

        objectName: "printButton"
        anchors.fill: parent
        look: ActionButton.Text
        iconName: "print"
        text: I18n.pick("طباعة", "Print")
        enabled: !printAction.patientMissing && !printAction.busy
        onClicked: printAction.print()
    }
}
