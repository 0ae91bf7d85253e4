import QtQuick
import QtTest
import Tessaloran
import TestSupport

// Objects under test live in this visible scene: a TestCase itself is invisible.
Item {
    id: scene

    width: 800
    height: 600

    TestCase {
        name: "AboutScreen"
        when: windowShown

        Component {
            id: aboutComponent

            AboutScreen {
                anchors.fill: parent
            }
        }

        function init() {
            TestSupport.resetSettings({ "locale": "en" })
            UrlLauncher.recording = true
        }

        function cleanup() {
            UrlLauncher.recording = false
        }

        function test_contact_buttons_open_telephone_and_whatsapp_links() {
            const page = createTemporaryObject(aboutComponent, scene)
            const phone = findChild(page, "contactPhone")
            page.contentY = phone.mapToItem(page.contentItem, 0, 0).y - 100
            mouseClick(phone)
            mouseClick(findChild(page, "contactWhatsApp"))
            compare(UrlLauncher.recordedUrls.length, 2)
            compare(UrlLauncher.recordedUrls[0], BuildInfo.supportPhoneUrl)
            compare(UrlLauncher.recordedUrls[1], BuildInfo.supportWhatsAppUrl)
            verify(String(UrlLauncher.recordedUrls[0]).startsWith("tel:"))
        }

        function test_rights_line_carries_this_year_in_the_interface_language() {
            const page = createTemporaryObject(aboutComponent, scene)
            const rights = findChild(page, "aboutRights")
            const year = new Date().getFullYear()
            compare(rights.text, "© " + year + " Tessaloran. All rights reserved.")
            AppServices.changeLocale("ar")
            tryCompare(rights, "text", "\u200F© " + year + " Tessaloran. جميع الحقوق محفوظة.")
        }
    }
}
