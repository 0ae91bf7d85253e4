import QtQuick
import Tessaloran.Features
// "Edit" in the header of an information section: opens its form.
ActionButton {
    look: ActionButton.Text
    iconName: "edit"
    topPadding: 6
    bottomPadding: 6
    leftPadding: 12
    rightPadding: 12
    text: I18n.pick("تعديل", "Edit")
}
