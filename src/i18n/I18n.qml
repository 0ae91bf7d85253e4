pragma Singleton
import QtQuick
import Tessaloran.I18n
// Text choice for the screens. Bindings that call pick() read `arabic`, so a
// language change re-chooses every visible text at once.
QtObject {
    readonly property string code: AppServices.locale
    readonly property bool arabic: AppServices.arabic
    readonly property int direction: arabic ? Qt.RightToLeft : Qt.LeftToRight

    function pick(arabicText, englishText) {
        return arabic ? arabicText : englishText
    }

    // One sentence for a screen reader from the texts of a row: the empty ones left
    // out, the others joined by the language's comma.
    function spoken(parts) {
        return parts.filter(part => part !== "").join(arabic ? "، " : ", ")
    }

    function formatDate(date, pattern) {
        return DateFormatter.format(date, pattern, code)
    }
}
