import QtQuick
import QtQuick.Controls

// The one text element of the interface. Records, settings and restored files are
// shown as the characters they hold: a name such as "<img src=…>" must never be read
// as markup, which would restyle the screen or fetch what the record names.
Label {
    textFormat: Text.PlainText
}
