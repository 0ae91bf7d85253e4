import QtQuick
import Tessaloran.Ui
// The line under a text field that has reached its limit: a paste past it is cut, and
// this says where.
PlainLabel {
    property int length
    property int limit

    objectName: "lengthLimitHint"
    visible: length >= limit
    text: I18n.pick("الحد الأقصى " + limit + " حرف", "Up to " + limit + " characters")
    horizontalAlignment: Text.AlignLeft
    wrapMode: Text.Wrap
    color: Theme.secondaryText
    font.pixelSize: 12 * Theme.textScale
}
