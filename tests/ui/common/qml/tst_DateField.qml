import QtQuick
import QtQuick.Controls
import QtTest
import Tessaloran
import TestSupport

// The date field of the forms and its picker, in a modal dialog of their own, on
// 15 June 2025 with the limits and the default of a date of birth.
TestCase {
    id: testCase

    name: "DateField"
    when: windowShown

    Component {
        id: windowComponent

        ApplicationWindow {
            id: window

            property string stored: ""
            readonly property DateField field: field
            readonly property TextField nextField: nextField

            width: 640
            height: 760
            visible: true
            LayoutMirroring.enabled: I18n.arabic
            LayoutMirroring.childrenInherit: true

            // As in the forms: the field in a modal dialog, the picker over it.
            Dialog {
                x: 20
                y: 20
                width: 400
                height: 240
                modal: true
                visible: true
                closePolicy: Popup.NoAutoClose
                focus: true

                Column {
                    width: 320
                    spacing: 12

                    DateField {
                        id: field

                        width: parent.width
                        label: "Date"
                        iconName: "event"
                        text: window.stored
                        firstDate: new Date(1900, 0, 1)
                        lastDate: new Date(2025, 5, 15)
                        defaultDate: new Date(2000, 5, 20)
                        onEdited: text => window.stored = text
                    }

                    TextField {
                        id: nextField

                        width: parent.width
                    }
                }
            }
        }
    }

    function init() {
        failOnWarning(/./)
        TestSupport.fixClock(new Date(2025, 5, 15, 10, 0))
    }

    function cleanup() {
        TestSupport.useSystemClock()
    }

    function openWindow(locale, stored) {
        TestSupport.resetSettings({ "locale": locale })
        const window = createTemporaryObject(windowComponent, testCase, { "stored": stored })
        waitForRendering(window.contentItem)
        tryVerify(() => window.field.visible)
        return window
    }

    function pickerOf(window) {
        const picker = findChild(window.field, "datePicker")
        tryVerify(() => picker.opened)
        return picker
    }

    // The cell of `day` in the shown month, once the grid has built it.
    function dayCell(picker, day) {
        const days = findChild(picker.contentItem, "dayGrid")
        let cell = null
        tryVerify(() => {
            for (let i = 0; i < days.children.length; ++i) {
                if (days.children[i].inMonth && days.children[i].day === String(day))
                    cell = days.children[i]
            }
            return cell !== null
        })
        return cell
    }

    // Qt Test has keys for Latin characters only: other digits go in as an input
    // method would put them.
    function type(input, text) {
        for (const character of text) {
            if (character.charCodeAt(0) < 128)
                keyClick(character)
            else
                input.insert(input.cursorPosition, character)
        }
    }

    function test_a_typed_date_is_kept_in_latin_digits_or_refused_with_the_hint_data() {
        return [
            { tag: "Latin digits", locale: "en", typed: "1950-03-05", stored: "1950-03-05", hint: "" },
            { tag: "Arabic-Indic digits", locale: "ar", typed: "١٩٥٠-٣-٥", stored: "1950-03-05", hint: "" },
            { tag: "day first", locale: "en", typed: "12/3/1950", stored: "1950-03-12", hint: "" },
            { tag: "day first in Arabic-Indic digits", locale: "ar", typed: "١٢/٣/١٩٥٠", stored: "1950-03-12",
              hint: "" },
            { tag: "30 February", locale: "en", typed: "2023-02-30", stored: "2023-02-30",
              hint: "Invalid date: dd/mm/yyyy or yyyy-mm-dd" },
            { tag: "month 13", locale: "ar", typed: "1990-13-01", stored: "1990-13-01",
              hint: "تاريخ غير صالح: يوم/شهر/سنة أو سنة-شهر-يوم" },
            { tag: "two-digit year", locale: "en", typed: "12/3/50", stored: "12/3/50",
              hint: "Invalid date: dd/mm/yyyy or yyyy-mm-dd" },
            // A day that exists but cannot be chosen: the form it was typed in is right.
            { tag: "after the last date", locale: "en", typed: "2025-06-16", stored: "2025-06-16",
              hint: "Invalid date" },
            { tag: "after the last date, day first", locale: "ar", typed: "16/6/2025", stored: "2025-06-16",
              hint: "تاريخ غير صالح" }
        ]
    }

    function test_a_typed_date_is_kept_in_latin_digits_or_refused_with_the_hint(data) {
        const window = openWindow(data.locale, "")
        const input = findChild(window.field, "fieldInput")
        const hint = findChild(window.field, "fieldError")
        mouseClick(input)
        type(input, data.typed)
        // Not while typing: once the field is left.
        verify(!hint.visible)
        keyClick(Qt.Key_Tab)
        tryVerify(() => window.nextField.activeFocus)
        tryCompare(window, "stored", data.stored)
        compare(input.text, data.stored)
        compare(hint.visible, data.hint !== "")
        compare(hint.text, data.hint)
        if (data.hint === "")
            return
        // Mended, the hint goes as soon as the text is a date again.
        mouseClick(input)
        keySequence(StandardKey.SelectAll)
        keyClick(Qt.Key_Backspace)
        type(input, "2023-02-28")
        tryVerify(() => !hint.visible)
        compare(window.stored, "2023-02-28")
    }

    function test_the_picker_opens_on_the_fields_date_else_on_the_default_data() {
        return [
            { tag: "empty", locale: "en", text: "", title: "June 2000", selected: "Tue, Jun 20, 2000",
              confirmed: "2000-06-20" },
            { tag: "a date", locale: "en", text: "1950-03-05", title: "March 1950", selected: "Sun, Mar 5, 1950",
              confirmed: "1950-03-05" },
            { tag: "a date in Arabic-Indic digits", locale: "ar", text: "١٩٥٠-٠٣-٠٥", title: "مارس 1950",
              selected: "الأحد، 5 مارس 1950", confirmed: "1950-03-05" },
            { tag: "an impossible date", locale: "en", text: "2023-02-30", title: "June 2000",
              selected: "Tue, Jun 20, 2000", confirmed: "2000-06-20" },
            { tag: "after the last date", locale: "ar", text: "2030-01-01", title: "يونيو 2000",
              selected: "الثلاثاء، 20 يونيو 2000", confirmed: "2000-06-20" }
        ]
    }

    // A stray OK keeps the date the field holds; names follow the language, digits are
    // Latin in both.
    function test_the_picker_opens_on_the_fields_date_else_on_the_default(data) {
        const window = openWindow(data.locale, data.text)
        mouseClick(findChild(window.field, "openPicker"))
        const picker = pickerOf(window)
        compare(findChild(picker.contentItem, "monthTitle").text, data.title)
        compare(findChild(picker.header, "selectedDateTitle").text, data.selected)
        verify(dayCell(picker, 20) !== null)
        mouseClick(findChild(picker.footer, "datePickerConfirm"))
        tryVerify(() => !picker.visible)
        compare(window.stored, data.confirmed)
    }

    function test_only_a_day_that_can_be_picked_lights_under_the_mouse_data() {
        return [
            { tag: "English", locale: "en" },
            { tag: "Arabic", locale: "ar" }
        ]
    }

    // June 2025 ends after the last date, 15 June: the 16th is shown but cannot be
    // picked, so the mouse over it must not light it as it lights the 15th.
    function test_only_a_day_that_can_be_picked_lights_under_the_mouse(data) {
        const window = openWindow(data.locale, "2025-06-10")
        mouseClick(findChild(window.field, "openPicker"))
        const picker = pickerOf(window)
        const lastDay = dayCell(picker, 15)
        const pastLastDay = dayCell(picker, 16)
        verify(lastDay.enabled)
        verify(!pastLastDay.enabled)

        mouseMove(lastDay)
        tryVerify(() => lastDay.background.color.a > 0)
        // The mouse has left the 15th once its light is gone.
        mouseMove(pastLastDay)
        tryVerify(() => lastDay.background.color.a === 0)
        compare(pastLastDay.background.color.a, 0)
        mouseClick(pastLastDay)
        compare(picker.calendar.selectedText, "2025-06-10")
    }

    // Open, then: the month title, 1950, March, 5, OK. The year list scrolls to 1950
    // under the mouse wheel, over the modal dialog too.
    function test_five_clicks_reach_5_march_1950_from_an_empty_field() {
        const window = openWindow("en", "")
        mouseClick(findChild(window.field, "openPicker"))
        const picker = pickerOf(window)

        mouseClick(findChild(picker.contentItem, "yearToggle"))
        const years = findChild(picker.contentItem, "yearGrid")
        tryVerify(() => years.visible)
        const startY = years.contentY
        let year1950 = null
        tryVerify(() => {
            year1950 = years.itemAtIndex(50)
            if (year1950 !== null && year1950.y >= years.contentY
                    && year1950.y + year1950.height <= years.contentY + years.height)
                return true
            mouseWheel(years, years.width / 2, years.height / 2, 0, 120)
            return false
        }, 10000)
        verify(years.contentY < startY)
        compare(year1950.text, "1950")
        mouseClick(year1950)

        const months = findChild(picker.contentItem, "monthGrid")
        tryVerify(() => months.visible)
        // The list builds and lays out its months as it first shows.
        let march = null
        tryVerify(() => {
            march = months.itemAtIndex(2)
            return march !== null
        })
        waitForItemPolished(months)
        compare(march.text, "March")
        mouseClick(march)

        tryCompare(findChild(picker.contentItem, "monthTitle"), "text", "March 1950")
        mouseClick(dayCell(picker, 5))
        mouseClick(findChild(picker.footer, "datePickerConfirm"))
        tryVerify(() => !picker.visible)
        compare(window.stored, "1950-03-05")
    }

    function test_the_keyboard_moves_the_day_and_the_month_then_enter_or_escape_data() {
        // From 5 March 1990: Left, Down, Page Up. Left is the next day in Arabic.
        return [
            { tag: "English, opened by Enter", locale: "en", openKey: Qt.Key_Return, modifiers: Qt.NoModifier,
              picked: "1990-02-11" },
            { tag: "Arabic, opened by Space", locale: "ar", openKey: Qt.Key_Space, modifiers: Qt.NoModifier,
              picked: "1990-02-13" },
            { tag: "English, opened by Alt+Down", locale: "en", openKey: Qt.Key_Down, modifiers: Qt.AltModifier,
              picked: "1990-02-11" }
        ]
    }

    function test_the_keyboard_moves_the_day_and_the_month_then_enter_or_escape(data) {
        const window = openWindow(data.locale, "1990-03-05")
        const input = findChild(window.field, "fieldInput")
        mouseClick(input)
        keyClick(data.openKey, data.modifiers)
        let picker = pickerOf(window)
        compare(input.text, "1990-03-05")
        keyClick(Qt.Key_Left)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_PageUp)
        keyClick(Qt.Key_PageDown)
        keyClick(Qt.Key_PageUp)
        compare(picker.calendar.selectedText, data.picked)
        keyClick(Qt.Key_Return)
        tryVerify(() => !picker.visible)
        compare(window.stored, data.picked)
        // The keyboard is back in the field: the next key opens the picker again.
        tryVerify(() => input.activeFocus)

        keyClick(data.openKey, data.modifiers)
        tryVerify(() => picker.opened)
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !picker.visible)
        compare(window.stored, data.picked)
    }

    // A month arrow that Tab reached turns the month on Enter as on Space, and the
    // picker stays open.
    function test_enter_on_a_month_arrow_turns_the_month() {
        const window = openWindow("en", "1990-03-05")
        mouseClick(findChild(window.field, "fieldInput"))
        keyClick(Qt.Key_Return)
        const picker = pickerOf(window)
        const next = findChild(picker.contentItem, "nextMonth")
        for (let i = 0; i < 8 && !next.activeFocus; ++i)
            keyClick(Qt.Key_Tab)
        verify(next.activeFocus)
        keyClick(Qt.Key_Return)
        tryCompare(findChild(picker.contentItem, "monthTitle"), "text", "April 1990")
        keyClick(Qt.Key_Space)
        tryCompare(findChild(picker.contentItem, "monthTitle"), "text", "May 1990")
        verify(picker.opened)
        compare(window.stored, "1990-03-05")
    }

    // Tab to the month title, Space: the years; Up is four years back, Enter picks the
    // year; Right and Enter pick the next month; Tab comes back to the days.
    function test_the_year_and_month_lists_by_keyboard() {
        const window = openWindow("en", "1990-03-05")
        mouseClick(findChild(window.field, "fieldInput"))
        keyClick(Qt.Key_Return)
        const picker = pickerOf(window)
        const toggle = findChild(picker.contentItem, "yearToggle")
        for (let i = 0; i < 6 && !toggle.activeFocus; ++i)
            keyClick(Qt.Key_Tab)
        verify(toggle.activeFocus)
        keyClick(Qt.Key_Space)
        const years = findChild(picker.contentItem, "yearGrid")
        tryVerify(() => years.visible && years.activeFocus)
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Return)
        const months = findChild(picker.contentItem, "monthGrid")
        tryVerify(() => months.visible && months.activeFocus)
        keyClick(Qt.Key_Right)
        keyClick(Qt.Key_Return)
        tryCompare(findChild(picker.contentItem, "monthTitle"), "text", "April 1982")
        // Tab leads round to the days again.
        const days = findChild(picker.contentItem, "dayPage")
        keyClick(Qt.Key_Tab)
        verify(!days.activeFocus)
        for (let i = 0; i < 8 && !days.activeFocus; ++i)
            keyClick(Qt.Key_Tab)
        verify(days.activeFocus)
        keyClick(Qt.Key_Right)
        keyClick(Qt.Key_Return)
        tryVerify(() => !picker.visible)
        compare(window.stored, "1982-04-06")
    }
}
