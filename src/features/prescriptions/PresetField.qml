import QtQuick
import Tessaloran.Features

// A value of a medication row written freely or taken from its suggestions (the
// presets, or the forms of the chosen medicine): typing narrows the list to the
// suggestions that contain the text; Down or the arrow (shown while there are
// suggestions) shows them all.
SuggestedField {
    id: field

    property PrescriptionForm prescriptionForm
    property var suggestions: []
    readonly property var offered: prescriptionForm.suggestionsFor(suggestions, query)

    offersAll: suggestions.length > 0
    model: offered
    textRole: "modelData"
    onPicked: row => field.edited(field.offered[row])
}
