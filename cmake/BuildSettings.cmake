# Values fixed for a build: the developer credit and support contact shown in the
# window title, the sidebar, the about and settings pages and the printed prescription.
set(TESSALORAN_VERSION_TEXT "1.0.0" CACHE STRING "Version text shown to the user")
set(TESSALORAN_DEVELOPER_NAME "Tessaloran Studio" CACHE STRING "Developer credit name")
set(TESSALORAN_DEVELOPER_INITIALS "TS" CACHE STRING "Developer initials")
set(TESSALORAN_SUPPORT_PHONE "+1 555 555 0100" CACHE STRING "Support telephone, also used for WhatsApp")
set(TESSALORAN_SOCIAL_HANDLE "tessaloran.studio" CACHE STRING "Developer social-page handle")
set(TESSALORAN_SOCIAL_URL "https://www.instagram.com/tessaloran.studio" CACHE STRING "Developer social-page address")
set(TESSALORAN_WHATSAPP_HOST "wa.me" CACHE STRING "Host of the WhatsApp click-to-chat link")
set(TESSALORAN_FONTS_DIR "${CMAKE_SOURCE_DIR}/.cache/fonts" CACHE PATH "Folder of the fetched TrueType fonts")
set(TESSALORAN_RELEASE_DATE "2026-12-15" CACHE STRING "Date of the release of this version, yyyy-MM-dd")
set(TESSALORAN_HOMEPAGE_URL "https://tessaloran.example" CACHE STRING "Product homepage; its screenshots/ folder holds docs/screenshots")
set(TESSALORAN_PACKAGE_CONTACT "Tessaloran Studio <packages@tessaloran.example>" CACHE STRING "Maintainer of the Debian package")
