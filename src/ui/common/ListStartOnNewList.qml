import QtQuick

// Brings `view` back to its start when its record list model shows another list,
// as a reset would. Only when it has moved: on a busy machine, positioning a view
// already at its start now and then lost the next click on a row.
Connections {
    required property ListView view

    target: view.model

    function onReplaced() {
        if (!view.atYBeginning)
            view.positionViewAtBeginning()
    }
}
